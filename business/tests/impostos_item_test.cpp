// test-label: db
// Item taxes from the tax rules, on the shipped schema: the worked examples,
// the choice of rules and CFOPs, the failures that leave the other taxes
// written, and the companions on the invoice and purchase forms.
#include <gtest/gtest.h>

#include "business/impostos_item.h"
#include "business/quadro.h"
#include "business/tests/banco_vendas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/transacao.h"
#include "testsupport/dialogos_roteiro.h"

namespace {

class ImpostosItemBase : public BancoVendas {
protected:
  void SetUp() override {
    BancoVendas::SetUp();
    if (HasFatalFailure()) return;
    (*modulos)->NotaFiscal = true;
    Preparar("insert into imposto (cod, imp, ope, exiped) values (1, 'ICMS', 'C', 1), (2, 'ICMSSUB', 'C', 0), "
             "(3, 'IPI', 'C', 1), (4, 'PIS', '', 0), (5, 'COFINS', '', 0);"
             "insert into cfo (cfo, codcatcfo, desipi, despis, descof, codtriicm) values "
             "('5102', 1, 1, 1, 1, null), ('5405', 1, 1, 1, 1, 60), ('6102', 2, 0, 0, 0, null);"
             "insert into tpclifat (cod, tipclifat, ipisombascal) values (1, 'Consumidor', 0), (2, 'Indústria', 1)");
    CodigoImpostoICMS = 1, CodigoImpostoICMSSUB = 2, CodigoImpostoIPI = 3, CodigoImpostoPIS = 4,
    CodigoImpostoCOFINS = 5;
  }
  // "tax:base/rate/value/percentage" of the item's rows, by tax.
  QString Linhas(const QString& tabela = "imppedsa", const QString& campo = "coditepedsai") {
    return Texto("select coalesce(string_agg(codimp || ':' || bascal::float8 || '/' || ali::float8 || '/' || "
                 "valimp::float8 || '/' || porbascal, ' ' order by codimp), '') from " + tabela + " where " + campo +
                 " = 55");
  }
};

struct CasoImposto {
  const char* nome;
  const char* regras;          // rows of conimp: (codcfo, codimp, codclafis, coduf, codtipclifat, ali, alides, pordif, porval, poriva)
  const char* cfop;
  const char* tipCliFat;
  int aliquotaIpi;
  int aliquotasPisCofins;      // AliquotaPIS and AliquotaCOFINS
  const char* linhas;
  const char* total;
};

const CasoImposto CasosImposto[] = {
    {"SubstituicaoSemIpi", "('5102', 2, '10', 'SP', null, 12, 18, 0, 100, 40)", "5102", "", 0, 0,
     "2:140/12/13.2/100", "13,20"},
    {"SubstituicaoComIpiForaDaBaseDoIcms", "('5102', 2, '10', 'SP', 1, 12, 18, 0, 100, 40)", "5102", "1", 10, 0,
     "2:154/12/15.72/100 3:100/10/10/100", "25,72"},
    {"IpiNaBaseDoIcmsProprio",
     "('5102', 1, '10', 'SP', 2, 12, 0, 0, 100, 0), ('5102', 2, '10', 'SP', 2, 12, 18, 0, 100, 40)", "5102", "2",
     10, 0, "1:110/12/13.2/100 2:154/12/14.52/100 3:100/10/10/100", "37,72"},
    {"Regra99AntesDaDoEstadoMenosParaIcms",
     "('5102', 1, '10', '99', null, 7, 0, 0, 100, 0), ('5102', 1, '10', 'SP', null, 18, 0, 0, 100, 0), "
     "('5102', 4, '10', '99', null, 1.65, 0, 0, 100, 0), ('5102', 4, '10', 'SP', null, 2, 0, 0, 100, 0), "
     "('5102', 5, '10', 'SP', null, 3, 0, 0, 100, 0), ('5102', 5, '10', 'RJ', null, 9, 0, 0, 100, 0)",
     "5102", "", 0, 0, "1:100/18/18/100 4:100/1.65/1.65/100 5:100/3/3/100", "18,00"},
    {"ListaDeCfopFicaNoQueTemIcms",
     "('5405', 1, '10', 'SP', null, 18, 0, 0, 100, 0), ('5102', 4, '10', '99', null, 9, 0, 0, 100, 0), "
     "('5405', 4, '10', '99', null, 1, 0, 0, 100, 0)",
     "5102/5405", "", 0, 0, "1:100/18/18/100 4:100/1/1/100", "18,00"},
    {"SemRegraDeIcmsNaoHaIpiPisCofins", "('5102', 4, '10', '99', null, 1, 0, 0, 100, 0)", "5102", "", 10, 3,
     "4:100/1/1/100", "0,00"},
    {"PisECofinsSemDescontoNaBase", "('5102', 1, '10', 'SP', null, 18, 0, 0, 50, 0)", "5102", "", 0, 3,
     "1:90/18/8.1/50 4:100/3/3/100 5:100/3/3/100", "8,10"},
    {"DiferimentoTotalZeraOValor", "('5102', 1, '10', 'SP', null, 18, 0, 100, 100, 0)", "5102", "", 0, 0,
     "1:100/18/0/100", "0,00"},
    {"CategoriaEscolheOCfopComIcms",
     "('6102', 1, '10', 'SP', null, 12, 0, 0, 100, 0), ('5405', 1, '10', 'SP', null, 18, 0, 0, 100, 0)", "", "", 0,
     0, "1:100/18/18/100", "18,00"},
    {"CfopSemFlagNaoTemIpi", "('6102', 1, '10', 'SP', null, 12, 0, 0, 100, 0)", "6102", "", 10, 3,
     "1:100/12/12/100", "12,00"},
};

class ImpostosCasos : public ImpostosItemBase, public ::testing::WithParamInterface<CasoImposto> {};

TEST_P(ImpostosCasos, LinhasETotal) {
  const CasoImposto& c = GetParam();
  Preparar(QString("insert into conimp (codcfo, codimp, codclafis, coduf, codtipclifat, ali, alides, pordif, porval, "
                   "poriva) values ") + c.regras);
  AliquotaPIS = AliquotaCOFINS = Decimal(c.aliquotasPisCofins);
  // Unit price 100 less a unit discount that the PIS and COFINS base ignores.
  const bool comDesconto = qstrcmp(c.nome, "PisECofinsSemDescontoNaBase") == 0;
  Decimal total(99);
  const bool ok = GerarImpostosItem(c.cfop, "SP", "10", c.tipCliFat, "55", 1, 1, Decimal(1),
                                    Decimal(100), Decimal(comDesconto ? 10 : 0),
                                    Decimal(c.aliquotaIpi), total, "pedsai");
  EXPECT_TRUE(ok) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(Linhas(), c.linhas);
  EXPECT_EQ(total.Formatar(2), c.total);
}

INSTANTIATE_TEST_SUITE_P(Impostos, ImpostosCasos, ::testing::ValuesIn(CasosImposto),
                         [](const auto& info) { return std::string(info.param.nome); });

class ImpostosItem : public ImpostosItemBase {
protected:
  // Item 55 of an invoice at 100,00, through the invoice's item table.
  bool ImpostosDaNota(const char* cfops, const Decimal& aliquotaIpi = Decimal(), const char* tipo = "NotFis") {
    Tabela itens;
    itens.SetConnection(conexao);
    itens.SetTableName("itenotfis");
    itens.Open();
    Decimal total;
    return GerarImpostosItem(cfops, "SP", "10", "", "55", 1, 1, Decimal(1), Decimal(100), Decimal(), aliquotaIpi,
                             total, tipo, &itens);
  }
};

TEST_F(ImpostosItem, TipoDesconhecidoFalhaSemEscrever) {
  Decimal total;
  EXPECT_FALSE(GerarImpostosItem("5102", "SP", "10", "", "55", 1, 1, Decimal(1), Decimal(100), Decimal(), Decimal(),
                                 total, "ORCAM"));
  EXPECT_EQ(UltimaMensagemErro, "Erro ao gerar Impostos do Item.|Mensagem:| Tipo de movimento desconhecido");
}

TEST_F(ImpostosItem, ImpostoEmDuplicidadeFalhaEOsOutrosSaoGravados) {
  Preparar("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval, alides, pordif, poriva) values "
           "('5102', 1, '10', 'SP', 18, 100, 0, 0, 0), ('5102', 5, '10', '99', 3, 100, 0, 0, 0);"
           "insert into imppedsa (coditepedsai, codimp, bascal, ali, valimp, porbascal) values (55, 1, 1, 1, 1, '1')");
  Decimal total;
  EXPECT_FALSE(GerarImpostosItem("5102", "SP", "10", "", "55", 1, 1, Decimal(1), Decimal(100), Decimal(), Decimal(),
                                 total, "PEDSAI"));
  EXPECT_EQ(UltimaMensagemErro, "Imposto código 1 em duplicidade para o item. Favor rever configurações");
  EXPECT_EQ(Linhas(), "1:1/1/1/1 5:100/3/3/100");
  EXPECT_EQ(total, Decimal());
}

TEST_F(ImpostosItem, LinhaRecusadaPeloServidorNaoDerrubaAsOutrasNemATransacao) {
  Preparar("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval, alides, pordif, poriva) values "
           "('5102', 1, '10', 'SP', 18, 100, 0, 0, 0), ('5102', 4, '10', '99', 1, 100, 0, 0, 0);"
           "alter table imppedsa add constraint sem_pis check (codimp <> 4)");
  TransacaoGuarda chamador;
  conexao->ExecSQL("insert into pedsai (cod) values (1)");
  Decimal total;
  EXPECT_FALSE(GerarImpostosItem("5102", "SP", "10", "", "55", 1, 1, Decimal(1), Decimal(100), Decimal(), Decimal(),
                                 total, "PEDSAI"));
  EXPECT_TRUE(UltimaMensagemErro.contains("sem_pis")) << UltimaMensagemErro.toStdString();
  EXPECT_EQ(total, Decimal(18));
  chamador.Confirmar();
  EXPECT_EQ(Linhas(), "1:100/18/18/100");
  EXPECT_EQ(Contar("select count(*) from pedsai"), 1);
}

TEST_F(ImpostosItem, NotaFiscalTomaOCfopEASituacaoEGuardaAListaDeCfops) {
  Preparar("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval, alides, pordif, poriva, codtriicm) "
           "values ('5405', 1, '10', 'SP', 18, 100, 0, 0, 0, 20);"
           "insert into notfis (c, cod, cfop) values (8, 8, '5102');"
           "insert into itenotfis (cod, cnotfis) values (55, 8)");
  EXPECT_TRUE(ImpostosDaNota("5102/5405"));
  EXPECT_EQ(Linhas("impnf", "coditenotfis"), "1:100/18/18/100");
  EXPECT_EQ(Texto("select cfo || '/' || codtriicm from itenotfis"), "5405/20");
  EXPECT_EQ(Texto("select cfop from notfis"), "5102/5405");
}

// The item refers to its invoice by the key c; another invoice whose number
// equals that key keeps its list.
TEST_F(ImpostosItem, NotaFiscalEncontradaPelaChaveENaoPeloNumero) {
  Preparar("insert into conimp (codcfo, codimp, codclafis, coduf, ali, porval, alides, pordif, poriva, codtriicm) "
           "values ('5405', 1, '10', 'SP', 18, 100, 0, 0, 0, 20);"
           "insert into notfis (c, cod, cfop) values (8, 3, '5102'), (3, 8, '6102');"
           "insert into itenotfis (cod, cnotfis) values (55, 8)");
  EXPECT_TRUE(ImpostosDaNota("5102/5405"));
  EXPECT_EQ(Texto("select string_agg(c || '=' || cfop, ',' order by c) from notfis"), "3=6102,8=5102/5405");
}

TEST_F(ImpostosItem, NotaFiscalSemNenhumaRegraSoTomaOCfop) {
  Preparar("insert into notfis (cod, cfop) values (8, ''); insert into itenotfis (cod, cnotfis) values (55, 8)");
  EXPECT_TRUE(ImpostosDaNota("5405", Decimal(10), "NOTFIS"));
  EXPECT_EQ(Linhas("impnf", "coditenotfis"), "");
  EXPECT_EQ(Texto("select cfo || '/' || codtriicm from itenotfis"), "5405/60");
}

TEST_F(ImpostosItem, ObservacaoDoCreditoDoSimples) {
  Preparar("insert into config (con, val) values ('AliAprIcm', '2,56');"
           "insert into notfis (cod, obs) values (8, 'antiga');"
           "insert into itenotfis (cod, cnotfis) values (1, 8), (2, 8), (3, 9);"
           "insert into impnf (coditenotfis, codimp, bascal) values (1, 1, 100000), (2, 1, 23450), (2, 3, 500), "
           "(3, 1, 999)");
  Consulta itens;
  itens.SetConnection(conexao);
  itens.SQL << "select cod from itenotfis where cnotfis = 8";
  itens.Open();
  Tabela nota;
  nota.SetConnection(conexao);
  nota.SetTableName("notfis");
  nota.Open();
  SomarImpostosNota(itens, nota);
  EXPECT_EQ(Texto("select obs from notfis"),
            "PERMITE O APROVEITAMENTO DE CREDITO DE ICMS NO VALOR R$ 3.160,32 CORRESPONDENTE A ALIQUOTA DE 2,560% "
            "NOS TERMOS DO ART 23 DA LC 123");
}

TEST_F(ImpostosItem, SemTaxaDeCreditoNadaMuda) {
  Preparar("insert into notfis (cod, obs) values (8, 'antiga'); insert into itenotfis (cod, cnotfis) values (1, 8)");
  Consulta itens;
  itens.SetConnection(conexao);
  itens.SQL << "select cod from itenotfis";
  itens.Open();
  Tabela nota;
  nota.SetConnection(conexao);
  nota.SetTableName("notfis");
  nota.Open();
  SomarImpostosNota(itens, nota);
  EXPECT_EQ(Texto("select obs from notfis"), "antiga");
  EXPECT_EQ(Texto("select val from config where con = 'AliAprIcm'"), "0");
}

class AlterarImposto : public ImpostosItemBase {
protected:
  void SetUp() override {
    ImpostosItemBase::SetUp();
    if (HasFatalFailure()) return;
    Preparar("create table iteteste (cod integer primary key, valimp numeric);"
             "insert into iteteste values (55, 18);"
             "insert into imppeden (coditepedent, codimp, bascal, ali, valimp, porbascal) values (55, 1, 100, 18, 18, "
             "'100')");
    for (auto [t, nome] : {std::pair{&impostos, "imposto"}, {&linhas, "imppeden"}, {&item, "iteteste"}}) {
      t->SetConnection(conexao);
      t->SetTableName(nome);
      t->Open();
    }
    item.Locate("cod", 55);
  }
  QString Estado() {
    return Texto("select string_agg(codimp || ':' || bascal::float8 || '/' || ali::float8 || '/' || valimp::float8, "
                 "' ' order by codimp) || ' item ' || (select valimp::float8 from iteteste) from imppeden");
  }
  Tabela impostos, linhas, item;
};

TEST_F(AlterarImposto, TrocaALinhaEOValorDoItem) {
  EXPECT_TRUE(AlterarImpostoItem(impostos, linhas, item, "CodItePedEnt", 55, 1, Decimal(200), Decimal(12),
                                 Decimal(50), 20));
  EXPECT_TRUE(AlterarImpostoItem(impostos, linhas, item, "CodItePedEnt", 55, 4, Decimal(200), Decimal(3),
                                 Decimal(100), 1));
  EXPECT_EQ(Estado(), "1:200/12/12 4:200/3/6 item 12");
}

TEST_F(AlterarImposto, AliquotaZeroNaoMudaNada) {
  EXPECT_TRUE(AlterarImpostoItem(impostos, linhas, item, "CodItePedEnt", 55, 1, Decimal(200), Decimal(), Decimal(50),
                                 20));
  EXPECT_EQ(Estado(), "1:100/18/18 item 18");
}

TEST_F(AlterarImposto, ImpostoForaDoCadastroAvisa) {
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Imposto não Encontrado no cadastro de Impostos", 1);
  EXPECT_FALSE(AlterarImpostoItem(impostos, linhas, item, "CodItePedEnt", 55, 77, Decimal(200), Decimal(5),
                                  Decimal(100), 20));
  EXPECT_EQ(Estado(), "1:100/18/18 item 18");
}

TEST_F(AlterarImposto, FalhaAvisaEDeixaTudoComoEstava) {
  conexao->ExecSQL("alter table iteteste add constraint limite check (valimp < 20)");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("Erro ao Alterar Imposto", 1);
  EXPECT_FALSE(AlterarImpostoItem(impostos, linhas, item, "CodItePedEnt", 55, 1, Decimal(200), Decimal(18),
                                  Decimal(100), 20));
  EXPECT_EQ(Estado(), "1:100/18/18 item 18");
  EXPECT_FALSE(conexao->InTransaction());
  ASSERT_TRUE(linhas.Locate("CodImp", 1));
  EXPECT_EQ(linhas.FieldByName("ValImp")->AsCurrency(), Decimal(18));
}

TEST_F(ImpostosItem, ColunasDosImpostosExibidosNasGrades) {
  Consulta q;
  q.SetConnection(conexao);
  q.SQL << "select cod from itepedsa";
  AdicionarColunasImpostoItem(q);
  q.Open();
  QStringList campos;
  for (const auto& f : q.Fields())
    if (f->FieldName().startsWith("Item"))
      campos << f->FieldName() + (f->Visible ? "" : "(oculto)") + "[" + f->DisplayLabel + "," +
                  QString::number(f->DisplayWidth) + "," + f->DisplayFormat + "]";
  EXPECT_EQ(campos.join(" "),
            "ItemNomeImpostoICMS(oculto)[,0,] ItemBaseCalculoICMS(oculto)[,0,] ItemAliImpostoICMS[ICMS,5,0.00] "
            "ItemVlrImpostoICMS[VlrICMS,6,0.00] ItemNomeImpostoIPI(oculto)[,0,] ItemBaseCalculoIPI(oculto)[,0,] "
            "ItemAliImpostoIPI[IPI,5,0.00] ItemVlrImpostoIPI[VlrIPI,6,0.00]");
}

}  // namespace
