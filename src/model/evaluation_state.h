// Program-wide results of the evaluation procedures (ACN and PCN arrays by list row).
#pragma once

namespace torvel {

struct EvaluationState {};

}  // namespace torvel
