// Which payables the register shows: the most recent ones (or all of the
// user's categories), narrowed for a user restricted to his bank accounts
// (CadPag.VisMovCon) to the payables paid through them, and, where the
// installation filters payables by the chart of accounts, to those with an
// allocation the user may see.  The narrowing is part of the header query,
// with every value bound, so a payable just created stays on screen.
#include <QHash>
#include <QPushButton>
#include <QStringList>

#include "business/sql_meu.h"
#include "finance/payables/cadpag.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/sessao/instalacao.h"
#include "foundation/sessao/sessao.h"

namespace {
// The active accounts the user may move (an account without its right in
// the catalogue is nobody's).
QString ContasDoUsuarioCadPag() {
  QStringList contas;
  const ResultadoPg r = ExecutarMeu(QStringLiteral(
      "select cc.cod from cc where coalesce(cc.ativo, 1) = 1 and exists (select 1 from cadastro "
      "where lower(rtrim(cadastro.cad)) = lower('CadCc.Mov-' || cc.cod)) order by cc.cod"));
  for (int i = 0; i < r.Linhas(); ++i)
    if (VerificarPermissao(QStringLiteral("Mov-") + TextoEm(r, i, 0).trimmed(), QStringLiteral("CadCc")))
      contas << TextoEm(r, i, 0).trimmed();
  return contas.join(u',');
}

// Payables whose every allocation account is forbidden to the user; a
// payable without allocation is not among them.
QString ContasProibidasCadPag(Consulta& plano) {
  QHash<int, bool> visivel;
  for (plano.First(); !plano.Eof(); plano.Next()) {
    const int conta = plano.FieldByName(QStringLiteral("codmov"))->AsInteger();
    bool restrito = false;
    const bool permitido =
        PermitidoPlanoContas(plano.FieldByName(QStringLiteral("codseq"))->AsString().trimmed(), restrito, false);
    visivel[conta] = visivel.value(conta, false) || permitido;
  }
  QStringList proibidas;
  for (auto i = visivel.cbegin(); i != visivel.cend(); ++i)
    if (!i.value()) proibidas << QString::number(i.key());
  return proibidas.join(u',');
}

// The payables paid through the accounts (the bound list :contas).
const char* const kPagasPelasContasCadPag =
    "select pagar.cod from lancc left join parpag on parpag.codlancc = lancc.cod "
    "left join pagar on pagar.cod = parpag.codpag where codtipcc = 2 and tem = 1 "
    "and codcc = any(string_to_array(:contas, ',')::int[])";
}  // namespace

void TCadPag::MontarConsultaPrincipal() {
  QStringList categorias;
  for (const QString& c : CategoriasPermitidas.split(u',', Qt::SkipEmptyParts)) categorias << QString::number(c.trimmed().toInt());
  p->SQL = {QStringLiteral("select * from pagar"), QStringLiteral("where true")};
  if (!categorias.isEmpty()) {
    p->SQL << QStringLiteral("and codcat = any(string_to_array(:categorias, ',')::int[])");
  } else {
    p->SQL << QStringLiteral("/*filtro*/and cod >= (select max(cod)-50 from pagar)");
  }
  // A user restricted to his accounts; without any account he sees none of
  // the paid payables (never all of them).
  vqLanCc.clear();
  // Without access control every right is granted: nobody is narrowed.
  const bool restrito = ControlarAcesso && VerificarPermissao(QStringLiteral("VisMovCon"), QStringLiteral("CadPag"));
  if (restrito) {
    vqLanCc = QString::fromLatin1(kPagasPelasContasCadPag);
    p->SQL << QStringLiteral("and (cod in (") + vqLanCc + QStringLiteral(") or cod = :codatu)");
  }
  const bool porPlano = OpcaoInstalacaoLigada(QStringLiteral("FiltrarPagarPlanoContas"));
  if (porPlano) p->SQL << QStringLiteral("and cod <> all(string_to_array(:proibidas, ',')::int[])");
  p->SQL << QStringLiteral("order by cod");
  if (!categorias.isEmpty()) p->SetParam(QStringLiteral("categorias"), categorias.join(u','));
  if (restrito) {
    const QString contas = ContasDoUsuarioCadPag();
    p->SetParam(QStringLiteral("contas"), contas);
    p->SetParam(QStringLiteral("codatu"), vCodAtu);
    const ResultadoPg r =
        ExecutarMeu(QStringLiteral("select pagar.cod from lancc left join parpag on parpag.codlancc = lancc.cod "
                                   "left join pagar on pagar.cod = parpag.codpag where codtipcc = 2 and tem = 1 "
                                   "and codcc = any(string_to_array($1, ',')::int[]) and pagar.cod is not null "
                                   "order by lancc.cod limit 1"),
                    {contas});
    AbrirNoCodigo = r.Linhas() ? TextoEm(r, 0, 0).trimmed() : QString();
    BitBtn7->setEnabled(false);
  }
  if (porPlano) {
    if (!vqPlaCon->Active()) vqPlaCon->Open();
    p->SetParam(QStringLiteral("proibidas"), ContasProibidasCadPag(*vqPlaCon));
  }
}

// The payable last posted here stays visible to a restricted user.
void TCadPag::LembrarContaAtual() {
  vCodAtu = CodigoConta();
  if (!vqLanCc.isEmpty()) p->SetParam(QStringLiteral("codatu"), vCodAtu);
}
