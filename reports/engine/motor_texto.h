#pragma once
// What direct text printing asks of the report run, answered by the engine.
#include <memory>

class MotorImpressaoDireta;
class tRelSof1;

std::unique_ptr<MotorImpressaoDireta> CriarMotorTexto(tRelSof1& relatorio);
