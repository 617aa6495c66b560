#pragma once
// The advice for an error of the fiscal-document component: its text
// (schema checks, the authority's rejection, the network) turned into what
// the user must correct.  Keys are searched in the text upper-cased on the
// letters a to z only (accented letters stay), in table order; the first
// found decides.  Some answers are shown at once, others held for the end
// of the send.
#include <QString>
#include <utility>
#include <vector>

struct ContextoConselho {
  QString bai, rua, fon;   // the current note's
  // The note's items in list order: merchandise and NCM.
  std::vector<std::pair<QString, QString>> itens;
  QString siteConsulta;    // the public state-registration query site
};

struct Conselho {
  enum class Forma { Nenhum, Caixa, Guardado };
  Forma forma = Forma::Nenhum;
  QString texto;
  // The certificate must be installed again ("CRYPTO"): asked before the
  // answer is shown.
  bool reparoCertificado = false;
};

// A generation error: always a box (its own text when no key matches).
Conselho ConselhoGeracao(const QString& erro, const ContextoConselho& contexto);
// A send error: a box, a text held for the end, or only the repair.
Conselho ConselhoEnvio(const QString& erro, const ContextoConselho& contexto);
// Upper case on a to z only.
QString MaiusculasConselho(const QString& texto);
