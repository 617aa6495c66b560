// test-label: db
// The report wizard's query: the fields offered from the table and its
// relations, the SQL of a report (run on the database), its field objects,
// the name mapping and the calculated fields.
#include <QLineEdit>

#include "foundation/db/dataset.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "foundation/erros.h"
#include "foundation/ini/caminho.h"
#include "reports/engine/tests/assistente_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class ConsultaAssistente : public BancoAssistente {
protected:
  // The report of the sales orders printing date, customer and the
  // customer's name, between two dates, sorted by date.
  std::unique_ptr<TAssRel> Exemplo() {
    auto a = NovoAssistente();
    EXPECT_TRUE(a->NovoRelatorio("Exemplo"));
    Mover(a->lbImpOri, a->lbImpEsc, "PEDSAI.dat");
    Mover(a->lbImpOri, a->lbImpEsc, "PEDSAI.codcli");
    Mover(a->lbImpOri, a->lbImpEsc, "PEDSAI_CodCli_CADCLI.Nom");
    Mover(a->lbClaOri, a->lbClaEsc, "PEDSAI.dat");
    DefinirCondicao(*a, "PEDSAI.dat", "e|01/02/2020|29/02/2020");
    return a;
  }
  // The values of the query's rows, field by field, "|"-joined.
  static QStringList Linhas(TDataSet& p, const QStringList& campos) {
    QStringList r;
    for (p.First(); !p.Eof(); p.Next()) {
      QStringList l;
      for (const QString& c : campos) l << p.FieldByName(c)->AsString();
      r << l.join('|');
    }
    return r;
  }
};

TEST_F(ConsultaAssistente, CamposOferecidosSeguemAsRelacoesUmaVezPorTabela) {
  auto a = NovoAssistente();
  QStringList ids;
  for (const QString& e : Itens(a->lbImpOri)) ids << ParteEntrada(e, 1);
  EXPECT_EQ(ids, QStringList({"PEDSAI.cod", "PEDSAI.dat", "PEDSAI.codcli", "PEDSAI.codven", "PEDSAI.nom",
                              "PEDSAI.valliq", "PEDSAI.qtd", "PEDSAI.ati", "PEDSAI_CodCli_CADCLI.Nom",
                              "PEDSAI_CodVen_CADCLI.Nom", "CADCLI_CodCid_CADCID.Nom", "CADCLI_CodCid_CADCID.CodCli",
                              "CADCID_CodCli_CADCLI.Nom"}));
  EXPECT_EQ(Itens(a->lbImpOri).first(), "Código|PEDSAI.cod|integer|");
  EXPECT_EQ(Itens(a->lbClaOri)[4], "Nome|PEDSAI.nom|char(40)|cien|");
  EXPECT_EQ(Itens(a->lbClaOri)[7], "Ativo|PEDSAI.ati|boolean||");
  EXPECT_EQ(Itens(a->lbClaOri)[10], "Nom|CADCLI_CodCid_CADCID.Nom|char(30)|cien|");
  EXPECT_EQ(a->lbCon->count(), a->lbCamCon->count());
}

TEST_F(ConsultaAssistente, ConsultaDoExemploRodaNoBanco) {
  auto a = Exemplo();
  a->Salvar();
  QFile texto(ResolverCaminho("\\DB\\aRel.txt"));
  ASSERT_TRUE(texto.open(QIODevice::ReadOnly));
  CompararComDourado(texto.readAll(), "reports/engine/tests/dados/arel_exemplo.txt");
  a->p->Open();
  EXPECT_EQ(Linhas(*a->p, {"Campo0", "Campo1", "Campo2", "Campo12"}),
            QStringList({"10/02/2020|10|MARIA|MARIA", "29/02/2020|10|MARIA|MARIA"}));
  const TField* nome = a->p->FieldByName("Campo2");
  EXPECT_EQ(nome->Name, "PEDSAI_CodCli_CADCLI_Nom");
  EXPECT_EQ(nome->DisplayLabel, "Nome do Cliente");
  EXPECT_TRUE(nome->Visible);
  EXPECT_EQ(nome->DataType(), TFieldType::ftString);
  EXPECT_EQ(a->p->FieldByName("Campo0")->DataType(), TFieldType::ftDate);
  EXPECT_FALSE(a->p->FieldByName("Campo3")->Visible);
  EXPECT_EQ(a->p->FieldByName("Campo3")->Name, "PEDSAI_cod");
}

TEST_F(ConsultaAssistente, RelatorioSemCamposCondicoesNemOrdem) {
  auto a = NovoAssistente();
  ASSERT_TRUE(a->NovoRelatorio("Tudo"));
  a->CriaOrdem();
  EXPECT_TRUE(a->eSelect->text().startsWith("Select \"pedsai\".\"cod\" Campo0,\"pedsai\".\"dat\" Campo1"));
  EXPECT_EQ(a->eCondicao->text(), "");
  EXPECT_EQ(a->eOrdem->text(), "");
  a->p->Open();
  EXPECT_EQ(a->p->RecordCount(), 3);
}

// A condition value goes in by the field's type, never as SQL.
struct CasoValor {
  const char* campo;
  const char* valor;
  int linhas;          // rows the query gives; -1: the value is refused
};

class ValoresAssistente : public ConsultaAssistente, public ::testing::WithParamInterface<CasoValor> {};

TEST_P(ValoresAssistente, ValorEntraComoLiteralDoTipo) {
  const CasoValor& c = GetParam();
  auto a = NovoAssistente();
  ASSERT_TRUE(a->NovoRelatorio("Valores"));
  DefinirCondicao(*a, c.campo, c.valor);
  if (c.linhas < 0) {
    EXPECT_THROW(a->CriaOrdem(), tMeuErro) << c.valor;
    return;
  }
  a->CriaOrdem();
  a->p->Open();
  EXPECT_EQ(a->p->RecordCount(), c.linhas) << c.valor;
}

INSTANTIATE_TEST_SUITE_P(
    Tipos, ValoresAssistente,
    ::testing::Values(CasoValor{"PEDSAI.nom", "=|1 OR 1=1|", 0}, CasoValor{"PEDSAI.nom", "=|D'ÁVILA SP|", 1},
                      CasoValor{"PEDSAI.nom", "=|'ABC LTDA'|", 1}, CasoValor{"PEDSAI.nom", "c|') OR (1=1|", 0},
                      CasoValor{"PEDSAI.nom", "c|ABC|", 2}, CasoValor{"PEDSAI.nom", "i|ABC|", 1},
                      CasoValor{"PEDSAI.nom", "e|A|B|", 1}, CasoValor{"PEDSAI.codven", "n|.|", 1},
                      CasoValor{"PEDSAI.cod", ">|1|", 2}, CasoValor{"PEDSAI.valliq", "<|50,5|", 2},
                      CasoValor{"PEDSAI.cod", "=|1 or 1=1|", -1}, CasoValor{"PEDSAI.dat", "=|31/02/2020|", -1},
                      CasoValor{"PEDSAI.ati", "=|TRUE|", 2}, CasoValor{"PEDSAI.ati", "=|TALVEZ|", -1},
                      CasoValor{"PEDSAI_CodVen_CADCLI.Nom", "i|MAR|", 1},
                      CasoValor{"CADCLI_CodCid_CADCID.Nom", "c|PAULO|", 2}));

TEST_F(ConsultaAssistente, NomesDaConsultaPorComponente) {
  auto a = Exemplo();
  a->CriaOrdem();
  EXPECT_EQ(a->RNC("PEDSAI_codcli"), "Campo1");
  EXPECT_EQ(a->RNC("PEDSAI_CodCli_CADCLI_Nom"), "Campo2");
  EXPECT_EQ(a->RNC("PEDSAI_CodVen_CADCLI_Nom"), "Campo9");
  EXPECT_EQ(a->RNC("OUTRA_coisa"), "OUTRA_coisa");
  EXPECT_EQ(a->RNCO("CAMPO2"), "Nom");
  EXPECT_EQ(a->RNCO("Campo99"), "Campo99");
}

TEST_F(ConsultaAssistente, ExpressoesNosPassosFixos) {
  auto a = Exemplo();
  DefinirCondicao(*a, "PEDSAI.dat", "t");
  DefinirCondicao(*a, "PEDSAI.cod", "=|1|");
  a->CriaOrdem();
  a->p->Open();
  const struct {
    const char* expressao;
    const char* valor;
  } casos[] = {{"PEDSAI.valliq/PEDSAI.qtd*2", "50"}, {"10-2+3", "5"},
               {"(PEDSAI.valliq+PEDSAI.qtd)*(PEDSAI.cod+PEDSAI.codcli)", "1144"}, {"((2+3)*(1+1))/5", "2"}};
  for (const auto& c : casos) EXPECT_EQ(a->CalculaExpressao(*a->p, c.expressao), c.valor) << c.expressao;
  EXPECT_THROW(a->CalculaExpressao(*a->p, "PEDSAI.nom*2"), EConvertError);
  EXPECT_THROW(a->CalculaExpressao(*a->p, "PEDSAI.valliq/0"), EConvertError);
}

TEST_F(ConsultaAssistente, CampoCalculadoImpressoTemSeuValorEmCadaLinha) {
  EscreverArquivo("ini/Pedidos.rel", "[Calc]\nComentario=x\n[Calc.CamposFuncao]\nTotal|PEDSAI.Total(PEDSAI.valliq*PEDSAI.qtd)||=\n");
  auto a = NovoAssistente();
  Selecionar(*a, "Calc");
  Mover(a->lbImpOri, a->lbImpEsc, "PEDSAI.cod");
  Mover(a->lbImpOri, a->lbImpEsc, "PEDSAI.Total(PEDSAI.valliq*PEDSAI.qtd)");
  a->CriaOrdem();
  a->IndicePrimario = "cod";
  a->Campo1 = "PEDSAI_cod";
  a->NumCamInd = 1;
  a->p->Open();
  EXPECT_EQ(a->p->FieldByName("Campo1")->Name, "PEDSAI_Total");
  EXPECT_EQ(Linhas(*a->p, {"Campo0", "Campo1"}), QStringList({"1|400", "2|100", "3|90"}));
}

TEST_F(ConsultaAssistente, MaisCamposQueOSuportadoParam) {
  auto a = NovoAssistente();
  ASSERT_TRUE(a->NovoRelatorio("Muitos"));
  for (int i = 0; i < 250; ++i) a->lbImpOri->addItem(QStringLiteral("X|PEDSAI.X%1(1)||").arg(i));
  EXPECT_THROW(a->CriaOrdem(), tMeuErro);
}

}  // namespace
