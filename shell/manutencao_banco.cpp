#include "shell/manutencao_banco.h"

#include <memory>

#include "business/receber_contas.h"
#include "business/saldo_conta.h"
#include "business/sql_meu.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/db/identificador.h"
#include "foundation/erros.h"
#include "foundation/geral/banco.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/permissoes.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "shell/aviso_comando.h"
#include "shell/recalculo_valores.h"
#include "business/quadro.h"

namespace {
// After them an active product with the lowest code of its barcode has
// filtro 0, any other active product 1, and an inactive product sharing its
// barcode with an active one is active again.
const char* const kFiltroProdutos[] = {
    "update mercador set filtro=1 where (ativo is null) or (ativo = 1 )",
    "update mercador set filtro=0 where ativo=0",
    "update mercador set filtro=0 where cod in( select min(cod) from mercador where (ativo is null) or (ativo = 1 )"
    "group by codbar)",
    "update mercador set ativo=1 where codbar in( select codbar from mercador where (ativo is null) or (ativo = 1 )"
    "group by codbar)",
};

struct ColunaDinheiro {
  const char* tabela;
  const char* coluna;
};
const ColunaDinheiro kColunasArredondadas[] = {
    {"movplaco", "val"}, {"parpag", "vlrpag"}, {"parrec", "vlrpag"}, {"lancc", "vlr"}};

CorrecaoPlanoContasParcela& CorrecaoInstalada() {
  static CorrecaoPlanoContasParcela c;
  return c;
}

// A failure here must not keep the checks from running: it is shown, and
// the command goes on.
template <typename F>
void MesmoComFalha(F&& passo) {
  try {
    passo();
  } catch (const std::exception& e) {
    ExibirMensagem(QStringLiteral("Erro"), TextoDaFalha(e), 1, 1);
  }
}

void ConferirEstrutura() {
  if (RegCli.Cadastro[EmpresaAtual].Producao) MesmoComFalha([] { delete RecalculoValores(); });
  MesmoComFalha([] { LiberarConsultasPermissao(); });
  ForcarConferenciaTabelas();
  ConferirAutoIncremento(QString(), QString());
  AbrirConsultasPermissao();
}

void AtualizarFiltroProdutos() {
  if (!ExisteTabela(QStringLiteral("mercador"))) return;
  TransacaoGuarda transacao;
  for (const char* sql : kFiltroProdutos) Conexao->ExecSQL(QString::fromLatin1(sql));
  transacao.Confirmar();
}

void ArredondarColuna(const ColunaDinheiro& c) {
  const QString coluna = Identificador(QString::fromLatin1(c.coluna));
  TransacaoGuarda transacao;
  Conexao->ExecSQL(QStringLiteral("update ") + Identificador(QString::fromLatin1(c.tabela)) + QStringLiteral(" set ") +
                   coluna + QStringLiteral(" = round(") + coluna + QStringLiteral("::numeric, 2)"));
  transacao.Confirmar();
}

void CorrigirPlanoContas(const QString& tabela, int tipo) {
  Consulta q;
  q.SQL << QStringLiteral("select cod from ") + Identificador(tabela) + QStringLiteral(" order by cod");
  q.Open();
  for (q.First(); !q.Eof(); q.Next()) CorrecaoInstalada()(q.FieldByName(QStringLiteral("cod"))->AsInteger(), tipo);
}

// Each account takes the balances its statement computes, at the end of its
// last movement (or today): an entry dated ahead still counts.
void CorrigirSaldosContas() {
  if (!ExisteTabela(QStringLiteral("cc")) || !ExisteTabela(QStringLiteral("lancc"))) return;
  const ResultadoPg contas = ExecutarMeu(QStringLiteral(
      "select c.cod, greatest((select max(datlan) from lancc where codcc = c.cod), "
      "(select max(datcon) from chemi where codcc = c.cod)) from cc c order by c.cod"));
  for (int i = 0; i < contas.Linhas(); ++i) {
    const int conta = InteiroEm(contas, i, 0);
    const QDate ultima = QDate::fromString(TextoEm(contas, i, 1).left(10), QStringLiteral("yyyy-MM-dd"));
    const QDate data = ultima.isValid() && ultima > Relogio::Hoje() ? ultima : Relogio::Hoje();
    TransacaoGuarda transacao;
    const ResultadoPg atual = ExecutarMeu(
        QStringLiteral("select coalesce(sal, 0), coalesce(salblo, 0) from cc where cod = $1 for update"), {conta});
    const SaldoConta calculado = SaldoContaNaData(conta, data);
    if (atual.Linhas() > 0 && (DecimalEm(atual, 0, 0) != calculado.sal || DecimalEm(atual, 0, 1) != calculado.salBlo))
      ExecutarMeu(QStringLiteral("update cc set sal = $2, salblo = $3 where cod = $1"),
                  {conta, QVariant::fromValue(calculado.sal), QVariant::fromValue(calculado.salBlo)});
    transacao.Confirmar();
  }
}

void ErroIncrementador(const QString& texto) {
  ExibirMensagem(QStringLiteral("Erro ao iniciar autoinc"), texto, 1, 1);
}
}  // namespace

void ReIndexar1Click() {
  if (!VerificarAcesso(QStringLiteral("ReInd"))) return;
  const bool ocupado = RecalculoOcupado();
  if (ocupado)
    ExibirMensagem(QStringLiteral("Não pode ReIndexar"), QStringLiteral("Programa atualizando valores"), 1, 1);
  else
    ConferirEstrutura();
  AtualizarFiltroProdutos();
  MesmoComFalha([] { CorrigirSaldosContas(); });
  if (!ocupado) AvisarConcluido(QStringLiteral("Verificar Banco de Dados"), QStringLiteral("Banco de dados verificado."));
}

CorrecaoPlanoContasParcela DefinirCorrigirPlanoContasParcela(CorrecaoPlanoContasParcela correcao) {
  CorrecaoPlanoContasParcela anterior = std::move(CorrecaoInstalada());
  CorrecaoInstalada() = std::move(correcao);
  return anterior;
}

void InstalarCorrecaoPlanoContasParcela() {
  DefinirCorrigirPlanoContasParcela([](int cod, int tipo) { CorrigirPlanoContasParcela(cod, tipo); });
}

bool CorrecaoArredondamentosDisponivel() {
  if (!CorrecaoInstalada() || !Conexao) return false;
  for (const ColunaDinheiro& c : kColunasArredondadas)
    if (!ExisteTabela(QString::fromLatin1(c.tabela))) return false;
  return ExisteTabela(QStringLiteral("pagar")) && ExisteTabela(QStringLiteral("receber"));
}

void CorrigirArredondamentos1Click() {
  if (!VerificarAcesso(QStringLiteral("CorrigirArredondamentos"))) return;
  if (!CorrecaoArredondamentosDisponivel()) return;
  for (const ColunaDinheiro& c : kColunasArredondadas) ArredondarColuna(c);
  CorrigirPlanoContas(QStringLiteral("pagar"), 2);
  CorrigirPlanoContas(QStringLiteral("receber"), 3);
  AvisarConcluido(QStringLiteral("Corrigir Arredondamentos"), QStringLiteral("Arredondamentos corrigidos."));
}

void CorrigirRefRepetidas1Click() {
  if (!VerificarAcesso(QStringLiteral("CorrigirRefRepetidas"))) return;
  if (!ExisteTabela(QStringLiteral("mercador"))) return;
  // The highest code of every group of two or more, in one statement.
  Conexao->ExecSQL(QStringLiteral(
      "update mercador set codbar = coalesce(codbar, '') || '*' where cod in "
      "(select max(cod) from mercador group by codbar, codtam, codpad having count(*) > 1)"));
  ExibirMensagem(QStringLiteral("Rotina Concluída"), QStringLiteral("Banco de dadas atualizado"), 4, 1);
}

void IniciarusodoNovoIncrementador1Click() {
  if (!VerificarAcesso(QStringLiteral("NovoIncrementador"))) return;
  int resposta = 0;
  QString tabela;
  PerguntarValor(QStringLiteral("tabela"), QStringLiteral("tabela"), QString(), 0, resposta, tabela);
  tabela = tabela.trimmed();
  if (resposta != mrOk) return;
  if (!ExisteTabela(tabela)) return ErroIncrementador(QStringLiteral("Tabela informada não existe"));
  if (!ExisteColuna(tabela.toLower(), QStringLiteral("cod")))
    return ErroIncrementador(QStringLiteral("Não existe o campo Cod na tabela informada."));
  if (!ExisteTabela(QStringLiteral("autoinc")))
    Conexao->ExecSQL(QStringLiteral("create table autoinc (tabela char(30), campo char(30), codigo integer)"));
  const std::unique_ptr<Tabela> autoinc(AbrirTabela(QStringLiteral("autoinc")));
  autoinc->Locate(QStringLiteral("tabela"), tabela, loCaseInsensitive);
}

void ExcluirPrimeiroSemCodigo(Tabela& tabela) {
  // The first row in key order: the old key sorted an empty code first,
  // this layer sorts it last, so the row looked for is the first one
  // without a code.
  const QString nome = Identificador(RetornaNomeTabela(&tabela));
  Conexao->ExecSQL(QStringLiteral("delete from ") + nome + QStringLiteral(" where ctid = (select ctid from ") + nome +
                   QStringLiteral(" where cod is null limit 1)"));
  tabela.Close();
}
