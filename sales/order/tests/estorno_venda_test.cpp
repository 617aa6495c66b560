// test-label: db
// Receipt and reversal of a sale on the shipped schema, with a small
// receivables register of the test's own: the stock posted and the
// receivable made; the receivable undone before the stock, each in its own
// transaction; the grouped receipt undone whole with its customer credit;
// the exported sales a reversal releases.
#include <gtest/gtest.h>

#include <vector>

#include "business/estoque.h"
#include "business/quadro.h"
#include "business/sql_meu.h"
#include "business/tests/banco_vendas.h"
#include "business/vendas_exportadas.h"
#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/geral/avisos_adiados.h"
#include "foundation/geral/transacao.h"
#include "foundation/mensagem.h"
#include "foundation/relogio.h"
#include "sales/order/estorno_venda.h"
#include "sales/order/recebimento_venda.h"
#include "business/registro_receber.h"
#include "shell/sessao_usuario.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/outra_estacao.h"

namespace {

// The receivables register as the reversal needs it: it stands on a
// receivable, lists its instalments, and deletes it unless an instalment
// is paid or it belongs to a grouped receipt (a refusal told, like the real
// one's, once the caller's transaction closes); like the real one it may
// reverse the sale's stock itself.
class RegistroReceberEstorno : public RegistroReceber {
public:
  void DefinirPedido(bool) override {}
  void Posicionar(int cod) override {
    atual = ExecutarMeu(QStringLiteral("select 1 from receber where cod = $1"), {cod}).Linhas() > 0 ? cod : 0;
  }
  int ReceberAtual() const override { return atual; }
  std::vector<long long> Parcelas() override {
    const ResultadoPg r = ExecutarMeu(QStringLiteral("select cod from parrec where codrec = $1 order by cod"), {atual});
    std::vector<long long> v;
    for (int i = 0; i < r.Linhas(); ++i) v.push_back(InteiroEm(r, i, 0));
    return v;
  }
  void Excluir() override {
    const ResultadoPg r = ExecutarMeu(
        QStringLiteral("select coalesce(codped, 0), coalesce(codpedsairec, 0) from receber where cod = $1"),
        {atual});
    if (recusar || InteiroEm(r, 0, 1) != 0) {
      AvisarAposTransacao(QStringLiteral("Não pode excluir"), QStringLiteral("Conta recebida ou agrupada"));
      return;
    }
    TransacaoProcedimento t;
    ExecutarMeu(QStringLiteral("delete from parrec where codrec = $1"), {atual});
    ExecutarMeu(QStringLiteral("delete from receber where cod = $1"), {atual});
    ExecutarMeu(QStringLiteral("update pedsai set conrec = 0 where cod = $1"), {InteiroEm(r, 0, 0)});
    if (estornaEstoque) BaixarEstoque(true, true, InteiroEm(r, 0, 0));
    t.Confirmar();
    atual = 0;
  }
  void MostrarModal(int) override {}

  int atual = 0;
  bool estornaEstoque = false;
  bool recusar = false;   // as for a received instalment
};

class EstornoVendaBanco : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 3, 10), QTime(10, 0)); });
    EsquecerVendasExportadasLiberadas();
    // Every reversal of a posting is counted, so a double one shows.
    conexao->ExecSQL("create table estornos_contados (cod integer)");
    conexao->ExecSQL("create function contar_estorno() returns trigger language plpgsql as $$ begin "
                     "insert into estornos_contados values (new.cod); return new; end $$");
    conexao->ExecSQL("create trigger estorno_contado after update of bai on pedsai for each row "
                     "when (old.bai = 1 and new.bai = 0) execute function contar_estorno()");
    Preparar("insert into cliente (cod, raz) values (5, 'Ana');"
             "insert into pedsai (cod, codcli, dat, codcat, valbru, valliq, valdesadi, conrec, bai, codpedsairec) values "
             "(10, 5, '2026-03-01', 1, 100, 100, 0, 0, 0, 0);"
             "insert into parped (codped, tip, dat, val) values (10, 'V', '2026-04-01', 40), "
             "(10, 'V', '2026-05-01', 60)");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    EsquecerVendasExportadasLiberadas();
    BancoVendas::TearDown();
  }
  // "bai/conrec/codpedsairec" of the sale.
  QString Situacao(int cod) {
    return Texto(QStringLiteral("select bai || '/' || conrec || '/' || coalesce(codpedsairec, 0) from pedsai where cod = ") +
                 QString::number(cod));
  }
  int Contar(const QString& sql) { return Texto("select count(*) from " + sql).toInt(); }

  DialogosRoteiro dialogos;
  RegistroReceberEstorno registro;
};

TEST_F(EstornoVendaBanco, ReceberBaixaEGeraOReceberDeUmaVendaGrande) {
  Preparar("insert into mercador (cod, codbar, mer) values (1, 'R1', 'Meia');"
           "insert into itepedsa (codped, codmer, quaven, valven) select 10, 1, 1, 0.4 from generate_series(1, 250)");
  const int codigo = ReceberVenda(10);
  EXPECT_GT(codigo, 0);
  EXPECT_EQ(Situacao(10), QString("1/1/%1").arg(codigo));
  EXPECT_EQ(Texto("select string_agg(vlrpag::float8::text, ' ' order by datven) from parrec"), "40 60");
  EXPECT_FALSE(conexao->InTransaction());
}

// The receivable failing after the posting, before its first row or
// midway through its instalments: the receipt is one transaction, so the
// sale is left unposted with no receivable, and the message is shown only
// once that transaction is closed.
struct CasoFalhaReceber {
  const char* nome;
  std::vector<const char*> preparo;   // statements, run one by one
  const char* mensagem;
};

const CasoFalhaReceber CasosFalhaReceber[] = {
    {"VendaExportada", {"update pedsai set exportou = 1"}, "Pedido Exportado"},
    {"SegundaParcelaRecusada",
     {"create function recusar_parcela() returns trigger language plpgsql as $$ begin "
      "if new.numpar = '2' then raise exception 'parcela recusada'; end if; return new; end $$",
      "create trigger parcela_recusada before insert on parrec for each row execute function recusar_parcela()"},
     "parcela recusada"},
};

class ReceberVendaFalha : public EstornoVendaBanco, public ::testing::WithParamInterface<CasoFalhaReceber> {};

TEST_P(ReceberVendaFalha, NadaFicaGravado) {
  for (const char* sql : GetParam().preparo) conexao->ExecSQL(sql);
  bool transacaoNaMensagem = true;
  dialogos.EsperarMensagem(GetParam().mensagem, 1, [&] { transacaoNaMensagem = conexao->InTransaction(); });
  EXPECT_EQ(ReceberVenda(10), 0);
  ASSERT_EQ(dialogos.Pedidos().size(), 1u);
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, "Erro");
  EXPECT_FALSE(transacaoNaMensagem);
  EXPECT_EQ(Situacao(10), "0/0/0");
  EXPECT_EQ(Contar("receber"), 0);
  EXPECT_EQ(Contar("parrec"), 0);
  EXPECT_FALSE(conexao->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Venda, ReceberVendaFalha, ::testing::ValuesIn(CasosFalhaReceber),
                         [](const auto& info) { return std::string(info.param.nome); });

// Another workstation receives the same sale while this one is about to:
// this one waits on the sale, then finds it posted with its receivable and
// writes nothing of its own; it is answered the other's receivable.
TEST_F(EstornoVendaBanco, DuasEstacoesRecebendoAMesmaVendaGravamUmaVez) {
  conexao->ExecSQL("create table vendas_alteradas (cod integer)");
  conexao->ExecSQL("create function contar_alteracao() returns trigger language plpgsql as $$ begin "
                   "insert into vendas_alteradas values (new.cod); return new; end $$");
  conexao->ExecSQL("create trigger venda_alterada after update on pedsai for each row execute function contar_alteracao()");
  std::unique_ptr<TConexao> outra = OutraConexao();
  outra->StartTransaction();
  outra->ExecSQL("select cod from pedsai where cod = 10 for update");
  outra->ExecSQL("insert into receber (cod, codped, codcli, codpedsairec) values (50, 10, 5, 50)");
  outra->ExecSQL("insert into parrec (codrec, numpar, datven, vlrpag, pag) values (50, '1', '2026-04-01', 100, 0)");
  outra->ExecSQL("update pedsai set bai = 1, conrec = 1, codpedsairec = 50 where cod = 10");
  int codigo = 0;
  EXPECT_TRUE(ConfirmarOutraNaEspera(*outra, *OutraConexao("OBSERVADOR-usuario3"), [&] { codigo = ReceberVenda(10); }));
  EXPECT_EQ(codigo, 50);
  EXPECT_EQ(Situacao(10), "1/1/50");
  EXPECT_EQ(Contar("receber"), 1);
  EXPECT_EQ(Contar("parrec"), 1);
  EXPECT_EQ(Contar("vendas_alteradas"), 1);   // the other workstation's only
  EXPECT_TRUE(dialogos.Pedidos().empty());
}

TEST_F(EstornoVendaBanco, ReceberDeVendaInexistenteNaoGravaNada) {
  dialogos.EsperarMensagem("Erro ao baixar estoque", 1);
  EXPECT_EQ(ReceberVenda(99), 0);
  EXPECT_EQ(Contar("receber"), 0);
  EXPECT_FALSE(conexao->InTransaction());
}

// A sale received outside a grouped receipt: the receivable is deleted by
// the register, then the stock, once, even when the register reversed it.
struct CasoEstorno {
  const char* nome;
  bool podeEstornarReceber, registroEstornaEstoque, registroRecusa;
  const char* mensagem;     // expected message ("" none)
  const char* situacao;     // the sale afterwards
  int receberes, estornos;
};

const CasoEstorno CasosEstorno[] = {
    {"ReceberEDepoisEstoque", true, false, false, "", "0/0/0", 0, 1},
    {"RegistroJaEstornouOEstoque", true, true, false, "", "0/0/0", 0, 1},
    {"ExclusaoRecusadaMantemTudo", true, false, true, "Conta recebida", "1/1/0", 1, 0},
    {"SemDireitoMantemOReceber", false, false, false, "Conta a Receber já Existe.|Estorne a Conta", "1/1/0", 1, 0},
};

class EstornoVendaCasos : public EstornoVendaBanco, public ::testing::WithParamInterface<CasoEstorno> {};

TEST_P(EstornoVendaCasos, Estorno) {
  const CasoEstorno& c = GetParam();
  Preparar("update pedsai set bai = 1, conrec = 1;"
           "insert into receber (cod, codped, codcli, codpedsairec) values (70, 10, 5, 0);"
           "insert into parrec (codrec, datven, pag, vlrpag, numpar) values (70, '2026-04-01', 0, 40, '1'), "
           "(70, '2026-05-01', 0, 60, '2')");
  registro.recusar = c.registroRecusa;
  registro.estornaEstoque = c.registroEstornaEstoque;
  if (*c.mensagem) dialogos.EsperarMensagem(c.mensagem, 1);
  EstornoVendaOpcoes o;
  o.podeEstornarReceber = c.podeEstornarReceber;
  EXPECT_EQ(EstornarVenda(10, &registro, o), !*c.mensagem);
  EXPECT_EQ(Situacao(10), c.situacao);
  EXPECT_EQ(Contar("receber"), c.receberes);
  EXPECT_EQ(Contar("estornos_contados"), c.estornos);
  EXPECT_EQ(Contar("log where tipmov = 'PedSai' and ope = 'Estorno'"), 1);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(conexao->InTransaction());
}

INSTANTIATE_TEST_SUITE_P(Venda, EstornoVendaCasos, ::testing::ValuesIn(CasosEstorno),
                         [](const auto& info) { return std::string(info.param.nome); });

TEST_F(EstornoVendaBanco, SemRegistroAVendaComReceberNaoEEstornada) {
  Preparar("update pedsai set bai = 1, conrec = 1; insert into receber (cod, codped) values (70, 10)");
  dialogos.EsperarMensagem("Conta a Receber já Existe.", 1);
  EstornoVendaOpcoes o;
  o.podeEstornarReceber = true;
  EXPECT_FALSE(EstornarVenda(10, nullptr, o));
  EXPECT_EQ(Situacao(10), "1/1/0");
}

TEST_F(EstornoVendaBanco, VendaNaoBaixadaERecusadaEEstornadaUmaVezSo) {
  Preparar("update pedsai set bai = 1");
  EstornoVendaOpcoes o;
  EXPECT_TRUE(EstornarVenda(10, &registro, o));
  EXPECT_EQ(Situacao(10), "0/0/0");
  dialogos.EsperarMensagem("A venda ainda não foi baixada.", 1);
  EXPECT_FALSE(EstornarVenda(10, &registro, o));
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, "Erro ao Estornar Venda");
  EXPECT_EQ(Contar("estornos_contados"), 1);
}

// Sales 10 and 11 received together under receivable 80; sale 10 used 20.00
// of the customer's credit as a discount.
class EstornoAgrupadoBanco : public EstornoVendaBanco {
protected:
  void SetUp() override {
    EstornoVendaBanco::SetUp();
    if (HasFatalFailure()) return;
    Preparar("insert into des (cod, des) values (3, 'CREDITO DE CLIENTE');"
             "insert into salcrecli (cod, codcli, sal) values (1, 5, 30);"
             "update pedsai set bai = 1, conrec = 1, codpedsairec = 80, valdesadi = -20, valliq = 80;"
             "insert into pedsai (cod, codcli, dat, codcat, valbru, valliq, valdesadi, conrec, bai, codpedsairec) "
             "values (11, 5, '2026-03-01', 1, 50, 50, 0, 1, 1, 80);"
             "insert into desrec (codmov, tipmov, codmer, val) values (10, 2, 3, -20);"
             "insert into receber (cod, codped, codcli, codpedsairec) values (80, 10, 5, 80);"
             "insert into parrec (codrec, datven, pag, vlrpag, numpar) values (80, '2026-04-01', 0, 130, '1')");
  }
};

TEST_F(EstornoAgrupadoBanco, EstornaOGrupoEDevolveOCredito) {
  EstornoVendaOpcoes o;
  o.podeEstornarReceber = true;
  o.usaCreditoCliente = true;
  EXPECT_TRUE(EstornarVendaAgrupada(11, &registro, o));
  EXPECT_EQ(Situacao(10), "0/0/0");
  EXPECT_EQ(Situacao(11), "0/0/0");
  EXPECT_EQ(Contar("receber"), 0);
  EXPECT_EQ(Contar("parrec"), 0);
  // The credit belongs to sale 10, not to the one reversed from.
  EXPECT_EQ(Texto("select sal::float8::text from salcrecli"), "30");
  EXPECT_EQ(Contar("estornos_contados"), 2);
}

TEST_F(EstornoAgrupadoBanco, OCreditoUsadoVoltaAoSaldo) {
  EstornoVendaOpcoes o;
  o.podeEstornarReceber = true;
  o.usaCreditoCliente = true;
  EXPECT_TRUE(EstornarVendaAgrupada(10, &registro, o));
  EXPECT_EQ(Texto("select sal::float8::text from salcrecli"), "50");
  EXPECT_EQ(Contar("desrec"), 0);
  EXPECT_EQ(Texto("select valdesadi::float8 || '/' || valliq::float8 from pedsai where cod = 10"), "0/100");
  EXPECT_EQ(Texto("select valdesadi::float8 || '/' || valliq::float8 from pedsai where cod = 11"), "0/50");
}

TEST_F(EstornoAgrupadoBanco, OCreditoGeradoPerguntaESaiDoSaldo) {
  Preparar("delete from desrec; update pedsai set valdesadi = 15, valliq = 115 where cod = 10;"
           "insert into desrec (codmov, tipmov, codmer, val) values (10, 2, 3, 15);"
           "insert into movcrecli (tipmov, codmov, codcli, dat, valcre, codsalcrecli) values (1, 10, 5, '2026-03-01', "
           "15, 1)");
  EstornoVendaOpcoes o;
  o.podeEstornarReceber = true;
  o.usaCreditoCliente = true;
  dialogos.EsperarMensagem("lançamento de crédito", 2);
  EXPECT_FALSE(EstornarVendaAgrupada(10, &registro, o));
  EXPECT_EQ(Situacao(10), "1/1/80");
  dialogos.EsperarMensagem("lançamento de crédito", 1);
  EXPECT_TRUE(EstornarVendaAgrupada(10, &registro, o));
  EXPECT_EQ(Texto("select sal::float8::text from salcrecli"), "15");
  EXPECT_EQ(Contar("movcrecli"), 0);
  EXPECT_EQ(Texto("select valdesadi::float8 || '/' || valliq::float8 from pedsai where cod = 10"), "0/100");
}

TEST_F(EstornoAgrupadoBanco, UmaExclusaoRecusadaDesfazTudo) {
  registro.recusar = true;
  EstornoVendaOpcoes o;
  o.podeEstornarReceber = true;
  o.usaCreditoCliente = true;
  dialogos.EsperarMensagem("Conta recebida", 1).EsperarMensagem("Erro ao Estornar o financeiro da venda.", 1);
  EXPECT_FALSE(EstornarVendaAgrupada(10, &registro, o));
  EXPECT_EQ(Situacao(10), "1/1/80");
  EXPECT_EQ(Situacao(11), "1/1/80");
  EXPECT_EQ(Texto("select sal::float8::text from salcrecli"), "30");
  EXPECT_EQ(Contar("desrec"), 1);
  EXPECT_FALSE(conexao->InTransaction());
}

// With the log asking a reason for the reversal, the reason is asked before
// the transaction (the seam fails a question asked inside one) and kept in
// the log row.
TEST_F(EstornoVendaBanco, MotivoDoEstornoPedidoAntesDaTransacao) {
  Preparar("update pedsai set bai = 1");
  Executar("insert into conlog values ('PedSai', 'Estorno')");
  dialogos.EsperarValor("Digite o Motivo da Operação: Estorno.", 1, "cliente desistiu");
  EXPECT_TRUE(EstornarVenda(10, &registro, EstornoVendaOpcoes{}));
  EXPECT_EQ(Situacao(10), "0/0/0");
  EXPECT_EQ(Texto("select mot from log where tipmov = 'PedSai' and ope = 'Estorno'"), "cliente desistiu");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

// The credit question comes before the transaction; a credit movement
// another workstation gives the sale after it (here while the reason is
// asked) refuses the reversal instead of deleting a movement nobody agreed
// to.  Asked again, the question comes and the reversal goes through.
TEST_F(EstornoAgrupadoBanco, CreditoSurgidoDepoisDaPerguntaRecusaOEstorno) {
  Executar("insert into conlog values ('PedSai', 'Estorno')");
  EstornoVendaOpcoes o;
  o.podeEstornarReceber = true;
  o.usaCreditoCliente = true;
  dialogos.EsperarValor("Digite o Motivo da Operação: Estorno.", 1, "primeiro", [&] {
    Executar("insert into movcrecli (tipmov, codmov, codcli, dat, valcre, codsalcrecli) values "
             "(1, 10, 5, '2026-03-01', 15, 1)");
  });
  dialogos.EsperarMensagem("outra estação", 1).EsperarMensagem("Erro ao Estornar o financeiro da venda.", 1);
  EXPECT_FALSE(EstornarVendaAgrupada(10, &registro, o));
  EXPECT_EQ(Situacao(10), "1/1/80");
  EXPECT_EQ(Contar("movcrecli"), 1);
  EXPECT_EQ(Contar("log where tipmov = 'PedSai'"), 0);

  dialogos.EsperarMensagem("lançamento de crédito", 1)
      .EsperarValor("Digite o Motivo da Operação: Estorno.", 1, "segundo");
  EXPECT_TRUE(EstornarVendaAgrupada(10, &registro, o));
  EXPECT_EQ(Situacao(10), "0/0/0");
  EXPECT_EQ(Contar("movcrecli"), 0);
  EXPECT_EQ(Texto("select string_agg(mot, ',') from log where tipmov = 'PedSai'"), "segundo");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(EstornoAgrupadoBanco, ALiberacaoDeExportadaAbreSoOGrupo) {
  Preparar("update pedsai set exportou = 1; insert into pedsai (cod, codcli, exportou, conrec) values (12, 5, 1, 0)");
  LiberarVendasExportadas(VendasDaLiberacao(11));
  EXPECT_TRUE(VendaExportadaLiberada(10));
  EXPECT_TRUE(VendaExportadaLiberada(11));
  EXPECT_FALSE(VendaExportadaLiberada(12));
  EncerrarSessao();
  EXPECT_FALSE(VendaExportadaLiberada(10));
}

}  // namespace
