#pragma once
// The dialogs the start-up and the log-off open, behind one seam so the
// sequence runs in tests with scripted answers and each dialog's own unit
// plugs in its form.
//
// Defaults: Login = SolicitarLogin (getsen.h; while "TfGetSen" is not
// registered, a message and false); EscolherEmpresa = DefinirEmpresa at
// login (empresa.h; true unless refused); EscolherBanco = the database
// chooser of bd.lst (abrir.h; false: the run ends).
#include <functional>

struct TelasInicio {
  std::function<bool()> Login;
  std::function<bool()> EscolherEmpresa;
  std::function<bool()> EscolherBanco;   // false: the run must end
};

const TelasInicio& TelasInicioAtuais();
// Installs t (an empty member keeps the default) and returns the previous.
TelasInicio InstalarTelasInicio(TelasInicio t);
