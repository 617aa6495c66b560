#pragma once
// The one handler of the errors that reach the application (installed with
// Aplicacao::InstalarTratador at start-up).  It shows each error as a
// Portuguese heading and message through the message box and writes the
// ones it does not recognise into \ini\log.ini, one section per day.  A
// tMeuErro whose text is "SemMensagem" (the user was already told) passes
// without a word; so does any error whose text starts with it.
#include <exception>

void TratarExcecao(std::exception_ptr erro);
