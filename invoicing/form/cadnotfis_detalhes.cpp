// Header details of the nota fiscal form filled from the registers.
#include <QLineEdit>

#include "business/sql_meu.h"
#include "foundation/db/dataset.h"
#include "foundation/mensagem.h"
#include "foundation/ui/dbedit.h"
#include "foundation/texto/numeros.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/form/campos_nota.h"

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
  for (int i = 0; i < 4; ++i) GravarTextoNota(*p, colunas[i], TextoEm(r, 0, i));
  if (r.Nulo(0, 4)) return;
  GravarTextoNota(*p, "CidTra", TextoEm(r, 0, 5));
  GravarTextoNota(*p, "UfTra", TextoEm(r, 0, 6));
}

// The party's city by code; a Brazilian city on an import note is refused
// and the city fields emptied.
void FormNotaFiscal::eCodCidChange() {
  const QString codigo = eCodCid->text().trimmed();
  if (!p->Editando() || !VerificarInteiro(codigo)) return;
  const ResultadoPg r = LerCidadeNota(codigo.toInt());
  if (r.Linhas() == 0) return;
  if (TextoEm(r, 0, 2).trimmed() == QLatin1String("1058") && eCFOP->text().trimmed().startsWith(u'3')) {
    ExibirMensagem(QStringLiteral("Atenção!"),
                   QStringLiteral("Esta nota é de importação, porém na cidade deste cliente está informado o país "
                                  "Brasil."),
                   1, 1);
    for (const char* campo : {"Cid", "UF"}) p->FieldByName(QLatin1String(campo))->Clear();
    eCodCid->clear();
    return;
  }
  GravarTextoNota(*p, "Cid", TextoEm(r, 0, 0).trimmed());
  GravarTextoNota(*p, "UF", TextoEm(r, 0, 1).trimmed());
  if (!r.Nulo(0, 2)) p->FieldByName(QStringLiteral("CodPai"))->SetAsInteger(InteiroEm(r, 0, 2));
  if (!r.Nulo(0, 3)) GravarTextoNota(*p, "Pai", TextoEm(r, 0, 3).trimmed());
}

// The transport's origin (1) or destination (2) city by code.
void FormNotaFiscal::CidadeTransporteChange(int qual) {
  const QString codigo = (qual == 1 ? eCodCid_n1 : eCodCid_n2)->text().trimmed();
  if (!p->Editando() || !VerificarInteiro(codigo)) return;
  const ResultadoPg r =
      ExecutarMeu(QStringLiteral("select cid, uf, codibg from cidade where cod = $1"), {codigo.toInt()});
  if (r.Linhas() == 0) return;
  GravarTextoNota(*p, qual == 1 ? "CidOriTra" : "CidDesTra", TextoEm(r, 0, 0).trimmed());
  GravarTextoNota(*p, qual == 1 ? "UFOriTra" : "UFDesTra", TextoEm(r, 0, 1).trimmed());
  TField* ibge = p->FieldByName(qual == 1 ? QStringLiteral("CodIbgOriTra") : QStringLiteral("CodIbgDesTra"));
  if (r.Nulo(0, 2))
    ibge->Clear();
  else
    ibge->SetAsInteger(InteiroEm(r, 0, 2));
}
