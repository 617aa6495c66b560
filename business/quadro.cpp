#include "business/quadro.h"

QString UltimaMensagemErro;

// The program's own errors keep their message as what() in UTF-8, so one
// reading serves them and every other exception alike.
QString TextoDaFalha(const std::exception& e) { return QString::fromUtf8(e.what()); }
