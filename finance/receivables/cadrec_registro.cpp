// The register as other forms reach it by class name: standing on one
// receivable without being shown, its instalments, the delete without a
// question, and the register shown on a receivable.
#include "business/sql_meu.h"
#include "finance/receivables/cadrec.h"
#include "foundation/db/dataset.h"

void TcadRec::Posicionar(int codReceber) {
  AbrirNoCodigo = QString::number(codReceber);
  FormShow();
}

std::vector<long long> TcadRec::Parcelas() {
  if (tParRec->Active()) tParRec->Refresh();
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cod from parrec where codrec = $1 order by cod"), {CodigoConta()});
  std::vector<long long> parcelas;
  for (int i = 0; i < r.Linhas(); ++i) parcelas.push_back(TextoEm(r, i, 0).toLongLong());
  return parcelas;
}

void TcadRec::MostrarModal(int codReceber) {
  AbrirNoCodigo = QString::number(codReceber);
  ShowModal();
}
