// test-label: gui
// "Gerar Nota Fiscal de Entrada" of the purchase form opened from
// "Comercial > Compras": the supplier's invoice among the invoices issued by
// others, with its items, their tax rows and the fiscal stock, and the
// refusals that write nothing.
#include <gtest/gtest.h>

#include <QLineEdit>

#include "foundation/db/dataset.h"
#include "foundation/geral/edit_find.h"
#include "foundation/relogio.h"
#include "purchasing/entry/tests/compra_menu_teste.h"

namespace {

// The CFOP panel answered.
std::function<int(QWidget&)> CfopNotaEntrada(const QString& cfop, const QString& operacao = {}, int resultado = 1) {
  return [=](QWidget& w) {
    auto* c = w.findChild<tEditFind*>(QStringLiteral("eCfoNotEnt"));
    auto* o = w.findChild<tEditFind*>(QStringLiteral("eCodCatCfo"));
    if (!c || !o) {
      ADD_FAILURE() << "pCfoNotEnt";
      return 2;
    }
    c->EditCodigo()->setText(cfop);
    o->EditCodigo()->setText(operacao);
    return resultado;
  };
}

const QString kGerada = QStringLiteral("Nota Fiscal gerada com sucesso.");

class NotaEntrada : public CompraMenuTeste {
protected:
  void SetUp() override {
    CompraMenuTeste::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 6, 15), QTime(10, 0)); });
    Preparar("insert into pais (cod, pai) values (1058, 'BRASIL');"
             "insert into cidade (cod, cid, uf, codpai) values (40, 'Campinas', 'SP', 1058);"
             "insert into forneced (cod, raz, cgc, ins, rua, bai, cep, fon, codcid) values (7, 'Alfa', "
             "'11.444.777/0001-61', '244', 'Rua A, 1', 'Centro', '13010000', '1932', 40);"
             "insert into cfo (cfo, desnotfis, tipmovfis) values ('1102', 'Compra', 1);"
             "insert into catcfo (cod, catcfo) values (5, 'Compras');"
             "insert into imposto (cod, imp, ope) values (3, 'IPI', 'C');"
             "insert into mercador (cod, codbar, mer, uni, ncm, codclafis, codorimer, estfis) values "
             "(11, 'PAR-001', 'Parafuso', 'UN', '7318.15.00', '01', 0, 4), (12, 'FUR-001', 'Furadeira', 'UN', null, "
             "'02', 0, 0);"
             "insert into pedent (cod, codfor, numnot, dat, bai, valbru, valdes, valimp, chaace) values (20, 7, '6601', "
             "'2026-06-10', 0, 15.00, 1.50, 2.40, '35260611444777000161550010000066011123456785');"
             "insert into itepeden (cod, codped, codmer, qua, val) values (200, 20, 11, 3, 3.333), (201, 20, 12, 1, 5);"
             "insert into imppeden (coditepedent, codimp, bascal, porbascal, ali, valimp, codsittri) values "
             "(200, 3, 10.00, '100', 10, 1.00, 50), (201, 3, 5.00, '100', 28, 1.40, 50)");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    CompraMenuTeste::TearDown();
  }
  // The command on purchase 20, the panel answered, then the message.
  void Gerar(const std::function<int(QWidget&)>& painel, const QString& mensagem) {
    tcadPedEnt* f = Abrir();
    ASSERT_NE(f, nullptr);
    ASSERT_TRUE(f->p->Locate(QStringLiteral("cod"), 20));
    dialogos.EsperarModal("fCliFor", painel);
    dialogos.EsperarMensagem(mensagem, 1);
    Comando(*f, "GerarNotaEntrada1");
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  QString Notas() {
    return Texto("select (select count(*) from notfis) || ' ' || (select count(*) from itenotfi) || ' ' || "
                 "(select count(*) from impnf)");
  }
};

TEST_F(NotaEntrada, GeraNotaDeTerceirosComItensImpostosChaveEEstoqueFiscal) {
  Gerar(CfopNotaEntrada("1102"), kGerada);
  EXPECT_EQ(Texto("select cod || '|' || ser || '|' || mod || '|' || clifor || '|' || codcli || '|' || natope || '|' || "
                  "cfop || '|' || ent || '|' || proter || '|' || razsoc || '|' || cgc || '|' || insest || '|' || "
                  "datemi || '|' || cgcemi || '|' || cid || '|' || uf || '|' || codpai || '|' || pai || '|' || "
                  "sitfre || '|' || chaace from notfis"),
            "6601|001|55|F|7|1102|1102|1|T|Alfa|11.444.777/0001-61|244|2026-06-15|11222333000181|Campinas|SP|1058|"
            "BRASIL|0|35260611444777000161550010000066011123456785");
  // 3 x 3.333 rounds to 10.00 before summing; ValLiq = ValBru + ValImp - ValDes.
  EXPECT_EQ(Texto("select valbru::numeric(12,2) || ' ' || valdes::numeric(12,2) || ' ' || valliq::numeric(12,2) || "
                  "' ' || valfre::numeric(12,2) || ' ' || qua::numeric(12,2) from notfis"),
            "15.00 1.50 15.90 0.00 4.00");
  EXPECT_EQ(Texto("select string_agg(i.codnotfis || ' ' || i.codmer || ' ' || trim(i.codbar) || ' ' || i.qua::float8 || "
                  "' ' || i.valven::float8 || ' ' || i.cfo || ' ' || coalesce(i.ncm, '-'), ', ' order by i.cod) "
                  "from itenotfi i join notfis n on n.c = i.cnotfis"),
            "6601 11 PAR-001 3 3.333 1102 7318.15.00, 6601 12 FUR-001 1 5 1102 -");
  EXPECT_EQ(Texto("select string_agg(t.codmer || ' ' || n.valimp::numeric(12,2) || ' ' || n.codsittri, ', ' "
                  "order by t.codmer) from impnf n join itenotfi t on t.cod = n.coditenotfis"),
            "11 1.00 50, 12 1.40 50");
  EXPECT_EQ(Texto("select string_agg(estfis::float8::text, ' ' order by cod) from mercador"), "7 1");
}

TEST_F(NotaEntrada, CompraSemItensGravaTotaisZeradosComImpostoMenosDesconto) {
  Preparar("delete from imppeden; delete from itepeden");
  Gerar(CfopNotaEntrada("1102"), kGerada);
  EXPECT_EQ(Texto("select valbru::numeric(12,2) || ' ' || qua::numeric(12,2) || ' ' || valliq::numeric(12,2) "
                  "from notfis"),
            "0.00 0.00 0.90");
}

// Every refusal leaves no invoice.
TEST_F(NotaEntrada, RecusasNaoGravamNota) {
  struct Caso {
    const char* nome;
    const char* preparo;
    QString cfop, operacao, mensagem;
  };
  const Caso casos[] = {
      {"operação sem CFOP", "", "", "5", "Faltou informar o CFOp"},
      {"nada informado", "", "", "", "Faltou informar o CFOp"},
      {"CFOP desconhecido", "", "9999", "", "CFOp não cadastrado ou não encontrado"},
      {"operação desconhecida", "", "1102", "77", "CFOp não cadastrado ou não encontrado"},
      {"fornecedor ausente", "update pedent set codfor = 99", "1102", "", "Fornecedor não encontrado"},
      {"número não numérico", "update pedent set numnot = 'NF-1'", "1102", "", "Erro nos dados."},
  };
  for (const Caso& c : casos) {
    SCOPED_TRACE(c.nome);
    if (*c.preparo) Preparar(QString::fromUtf8(c.preparo));
    Gerar(CfopNotaEntrada(c.cfop, c.operacao), c.mensagem);
    EXPECT_EQ(Notas(), "0 0 0");
    EXPECT_EQ(Texto("select string_agg(estfis::float8::text, ' ' order by cod) from mercador"), "4 0");
    Preparar("update pedent set codfor = 7, numnot = '6601'");
  }
}

// A CFOP with an operation passes; a second run on the same purchase is
// refused.
TEST_F(NotaEntrada, SegundaNotaDoMesmoNumeroRecusada) {
  Gerar(CfopNotaEntrada("1102", "5"), kGerada);
  ASSERT_EQ(Notas(), "1 2 2");
  dialogos.EsperarModal("fCliFor", CfopNotaEntrada("1102"));
  dialogos.EsperarMensagem(QStringLiteral("Nota fiscal de entrada já gerada."), 1);
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  Comando(*f, "GerarNotaEntrada1");
  EXPECT_EQ(Notas(), "1 2 2");
  EXPECT_EQ(Texto("select string_agg(estfis::float8::text, ' ' order by cod) from mercador"), "7 1");
}

TEST_F(NotaEntrada, SemNumeroDaNotaAvisaEnaoPerguntaCfop) {
  Preparar("update pedent set numnot = null");
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  ASSERT_TRUE(f->p->Locate(QStringLiteral("cod"), 20));
  dialogos.EsperarMensagem(QStringLiteral("Número da nota fiscal de entrada não foi informado."), 1);
  Comando(*f, "GerarNotaEntrada1");
  EXPECT_EQ(Notas(), "0 0 0");
}

// With the invoicing module off the command is not offered.
TEST_F(NotaEntrada, SemModuloFiscalComandoOculto) {
  (*modulos)->NotaFiscal = false;
  tcadPedEnt* f = Abrir();
  ASSERT_NE(f, nullptr);
  auto* acao = f->findChild<QAction*>(QStringLiteral("GerarNotaEntrada1"));
  ASSERT_NE(acao, nullptr);
  EXPECT_FALSE(acao->isVisible());
}

}  // namespace
