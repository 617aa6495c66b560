// The order's small header handlers: a blocked customer refused, a debtor
// customer's warning on leaving the code, and the company's name beside
// its code.
#include <QLineEdit>
#include <QTimer>

#include "business/limites.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/mensagem.h"
#include "foundation/ui/dbedit.h"
#include "sales/documents/cadped.h"
#include "business/sql_meu.h"

void tcadPed::LigarCabecalho() {
  if (TField* f = p->FindField(QStringLiteral("CodCli"))) f->OnValidate = [this](TField& campo) { pCodCliValidate(campo); };
  connect(eCodCli, &QLineEdit::editingFinished, this, [this] { eCodCliExit(); });
}

void tcadPed::pCodCliValidate(TField& campo) {
  if (campo.IsNull()) return;
  const ResultadoPg r = ExecutarMeu(QStringLiteral("select coalesce(blo, 0) from cliente where cod = $1"), {campo.AsInteger()});
  if (r.Linhas() == 0 || InteiroEm(r, 0, 0) != 1) return;
  ExibirMensagem(QStringLiteral("Cliente bloqueado"), QStringLiteral("Esse cliente está bloqueado"), 1, 1);
  throw tMeuErro(QStringLiteral("SemMensagem"));
}

void tcadPed::eCodCliExit() {
  bool numero = false;
  const int cod = eCodCli->text().trimmed().toInt(&numero);
  if (!numero || !AvisarClienteDevedor(QStringLiteral("CadPed"), cod)) return;
  QTimer::singleShot(0, eCodCli, [e = eCodCli] { e->setFocus(); });
}
