#include "shell/caixa_inicio.h"

#include <memory>

#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "shell/menu_principal_acoes.h"

namespace {
bool Logado() { return !Pg.gCodUsuario.isEmpty(); }

// An account without the column ativo, or with it empty, counts as active.
bool Ativa(const TDataSet& cc) {
  const TField* ativo = cc.FindField(QStringLiteral("ativo"));
  return !ativo || ativo->IsNull() || ativo->AsInteger() == 1;
}

// The date of the newest sale not yet exported, or a null date.
QDate UltimaVendaNaoExportada() {
  if (!ExisteTabela(QStringLiteral("pedsai"))) return {};
  std::unique_ptr<Tabela> pedsai(AbrirTabela(QStringLiteral("pedsai")));
  if (!pedsai->FindField(QStringLiteral("Exportou"))) return {};
  pedsai->SetFilter(QStringLiteral("Exportou <> 1"));
  pedsai->SetFiltered(true);
  pedsai->Last();
  if (pedsai->IsEmpty()) return {};
  const TField* dat = pedsai->FieldByName(QStringLiteral("Dat"));
  return dat->IsNull() ? QDate() : dat->AsDate();
}
}  // namespace

void ConferirTerminalCaixa() {
  if (!RegCli.Cadastro[EmpresaAtual].TerminalCaixa || !Logado() || !VerificarAcesso(QStringLiteral("MovCai"), false))
    return;
  TerminalCaixaAtivo = true;
  if (!ExisteTabela(QStringLiteral("caixa"))) return;
  std::unique_ptr<Tabela> caixa(AbrirTabela(QStringLiteral("caixa")));
  caixa->SetIndexFieldNames(QStringLiteral("NomCom"));
  if (caixa->FindKey({Pg.gNomeComputador}) && caixa->FieldByName(QStringLiteral("Cup"))->AsInteger() == 1)
    PortaImpressoraFiscal = caixa->FieldByName(QStringLiteral("PorCup"))->AsString();
}

void DefinirCaixaPadrao() {
  if (ContaCaixaPadrao != -1 || !Logado() || !ExisteTabela(QStringLiteral("cc"))) return;
  Consulta cc;
  cc.SetConnection(Conexao);
  cc.SQL << QStringLiteral("select * from cc where uticai=1 order by cod");
  cc.Open();
  for (cc.First(); !cc.Eof(); cc.Next()) {
    const QString cod = cc.FieldByName(QStringLiteral("cod"))->AsString();
    if (Ativa(cc) && VerificarPermissao(QStringLiteral("Mov-") + cod, QStringLiteral("CadCc")))
      ContaCaixaPadrao = cod.toInt();
  }
}

void ConferirExportacaoCaixa() {
  bool pode = true;
  if (RegCli.Cadastro[EmpresaAtual].Vendas && !(Logado() && VerificarPermissao(QStringLiteral("MovSemExpCai")))) {
    const QDate ultima = UltimaVendaNaoExportada();
    pode = !ultima.isValid() || ultima >= Relogio::Hoje();
  }
  DefinirMovimentaCaixa(pode);
}
