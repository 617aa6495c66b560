// Header details of the nota fiscal form filled from the registers.
#include <QLineEdit>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/texto/numeros.h"
#include "invoicing/form/cadnotfis.h"

namespace {
// A register's text cut to the note column's width (the carrier name is
// wider in the supplier register).
void GravarTextoDetalheNota(TDataSet& ds, const char* campo, const QString& valor) {
  TField* f = ds.FieldByName(QLatin1String(campo));
  f->SetAsString(f->Size() > 0 ? valor.left(f->Size()) : valor);
}
}  // namespace

// The carrier is a supplier: its name, address, CNPJ and state registration,
// and its city when the register has it.  A code that is not a whole
// number, or that no supplier has, changes nothing.
void FormNotaFiscal::eCodFor_ntraChange() {
  const QString codigo = eCodFor_ntra->text().trimmed();
  if (!p->Editando() || !VerificarInteiro(codigo)) return;
  const ResultadoPg r = ExecutarMeu(
      QStringLiteral("select f.raz, f.rua, f.cgc, f.ins, c.cod, c.cid, c.uf from forneced f "
                     "left join cidade c on c.cod = f.codcid where f.cod = $1"),
      {codigo.toInt()});
  if (r.Linhas() == 0) return;
  const char* const colunas[] = {"Tra", "EndTra", "CgcTra", "InsEstTra"};
  for (int i = 0; i < 4; ++i) GravarTextoDetalheNota(*p, colunas[i], TextoEm(r, 0, i));
  if (r.Nulo(0, 4)) return;
  GravarTextoDetalheNota(*p, "CidTra", TextoEm(r, 0, 5));
  GravarTextoDetalheNota(*p, "UfTra", TextoEm(r, 0, 6));
}
