// test-label: db
// The quotation spreadsheet: the workbook written for a supplier as an
// outside reader (openpyxl) sees it (cells, bold, sizes, widths, which
// items get a row), and answers made by outside writers (openpyxl .xlsx,
// xlwt .xls) read back cell by cell.
#include <gtest/gtest.h>

#include <QJsonDocument>
#include <QJsonObject>
#include <QObject>
#include <QProcess>
#include <QTemporaryDir>

#include "business/tests/banco_vendas.h"
#include "foundation/db/tabela_memoria.h"
#include "purchasing/quotation/cotacao.h"
#include "purchasing/quotation/planilha_cotacao.h"
#include "testsupport/pasta_teste.h"

namespace {

QByteArray PythonPlanilha(const QStringList& argumentos) {
  QProcess p;
  p.start(QStringLiteral("/usr/bin/python3"),
          QStringList{PastaTeste::Fontes() + QStringLiteral("/purchasing/quotation/tests/planilhas_cotacao.py")} + argumentos);
  p.waitForFinished(30000);
  EXPECT_EQ(p.exitCode(), 0) << p.readAllStandardError().toStdString();
  return p.readAllStandardOutput();
}

void ItemPlanilha(TabelaMemoria& t, const QString& mat, const QString& uni, const QVariant& quaCot, const QString& desIte = {}) {
  t.Append();
  t.FieldByName("Mat")->SetAsString(mat);
  t.FieldByName("uni")->SetAsString(uni);
  if (quaCot.isValid()) t.FieldByName("QuaCot")->SetAsCurrency(*Decimal::LerSimples(quaCot.toString()));
  t.FieldByName("DesIte")->SetAsString(desIte);
  t.Post();
}

// The grid of the quotation lives on the session's connection.
class PlanilhaCotacaoGrade : public BancoVendas {};

TEST_F(PlanilhaCotacaoGrade, FornecedorRecebeOsItensACotar) {
  QTemporaryDir dir;
  QObject dono;
  Cotacao c(&dono);
  ItemPlanilha(*c.tCot, "Cano", "UN", "2.5", "Rosca ½");
  ItemPlanilha(*c.tCot, "Joelho", "UN", "0.5");
  ItemPlanilha(*c.tCot, "Luva", "PC", "0.4");
  ItemPlanilha(*c.tCot, "Registro", "UN", QVariant());
  ItemPlanilha(*c.tCot, "Tubo", "M", "0.6");
  const QString arquivo = dir.filePath("Cotacao_Casa.xlsx");
  QString erro;
  ASSERT_TRUE(GravarPlanilhaCotacao(arquivo, "Loja Ação Ltda", QDate(2026, 6, 30), "Casa do Cano", *c.tCot, &erro))
      << erro.toStdString();
  const QJsonObject lido = QJsonDocument::fromJson(PythonPlanilha({"ler-xlsx", arquivo})).object();
  const QJsonObject cel = lido["celulas"].toObject();
  struct Esperado {
    const char* celula;
    const char* valor;
    bool negrito;
    double tamanho;
  };
  const Esperado esperados[] = {
      {"A1", "Cotação Loja Ação Ltda", true, 15}, {"D1", " Data: 30/06/2026", true, 12}, {"A2", "Fornecedor: Casa do Cano", true, 12},
      {"A3", "Produtos - Descrição", true, 11},   {"B3", "Unidade", true, 11},           {"C3", "Quantidade", true, 11},
      {"D3", "Valor", true, 11},                  {"A4", "Cano -- Rosca ½", false, 11},  {"B4", "UN", false, 11},
      {"C4", "2,5", false, 11},                   {"A5", "Tubo", false, 11},             {"C5", "0,6", false, 11},
  };
  for (const Esperado& e : esperados) {
    SCOPED_TRACE(e.celula);
    const QJsonObject o = cel[e.celula].toObject();
    EXPECT_EQ(o["valor"].toString(), QString::fromUtf8(e.valor));
    EXPECT_EQ(o["negrito"].toBool(), e.negrito);
    EXPECT_DOUBLE_EQ(o["tamanho"].toDouble(), e.tamanho);
  }
  // 0,4 and 0,5 round to nothing, an empty quantity too: two item rows.
  EXPECT_EQ(lido["linhas"].toInt(), 5);
  EXPECT_EQ(cel.size(), 13);
  const QJsonObject larguras = lido["larguras"].toObject();
  const double esperadas[] = {60, 11, 11, 13};
  for (int i = 0; i < 4; ++i)
    EXPECT_NEAR(larguras[QString(QChar(u'A' + i))].toDouble(), esperadas[i], 0.75) << i;

  // Our own reader sees the same cells.
  PlanilhaLida p;
  ASSERT_TRUE(LerPlanilha(arquivo, p, &erro)) << erro.toStdString();
  EXPECT_EQ(p.Linhas, 5);
  EXPECT_EQ(p.Colunas, 4);
  EXPECT_EQ(p.Celula(2, 1), "Fornecedor: Casa do Cano");
  EXPECT_EQ(p.Celula(4, 1), "Cano -- Rosca ½");
  EXPECT_EQ(p.Celula(4, 3), "2,5");
}

TEST(PlanilhaCotacao, RespostasXlsxEXlsLidas) {
  QTemporaryDir dir;
  const QString linhas = QStringLiteral(
      R"([["Cotação Loja", null, null, " Data: 30/06/2026"], ["Fornecedor: Casa do Cano"],)"
      R"( ["Produtos - Descrição", "Unidade", "Quantidade", "Valor"], ["Cano -- Rosca", "UN", "2,5", 3.25],)"
      R"( ["Luva", "PC", 6, null], [null, null, null, "  12,40 "]])");
  for (const char* tipo : {"xlsx", "xls"}) {
    SCOPED_TRACE(tipo);
    const QString arquivo = dir.filePath(QStringLiteral("resposta.") + tipo);
    PythonPlanilha({QStringLiteral("fazer-") + tipo, arquivo, linhas});
    PlanilhaLida p;
    QString erro;
    ASSERT_TRUE(LerPlanilha(arquivo, p, &erro)) << erro.toStdString();
    EXPECT_EQ(p.Linhas, 6);
    EXPECT_EQ(p.Colunas, 4);
    EXPECT_EQ(p.Celula(1, 1), "Cotação Loja");
    EXPECT_EQ(p.Celula(2, 1), "Fornecedor: Casa do Cano");
    EXPECT_EQ(p.Celula(4, 1), "Cano -- Rosca");
    EXPECT_EQ(p.Celula(4, 3), "2,5");
    EXPECT_EQ(p.Celula(4, 4), "3,25");
    EXPECT_EQ(p.Celula(5, 3), "6");
    EXPECT_EQ(p.Celula(5, 4), "");
    EXPECT_EQ(p.Celula(6, 4), "  12,40 ");
  }
  PlanilhaLida p;
  QString erro;
  EXPECT_FALSE(LerPlanilha(dir.filePath("falta.xlsx"), p, &erro));
  EXPECT_FALSE(erro.isEmpty());
}

TEST(PlanilhaCotacao, NomeDaPlanilhaFicaNaPasta) {
  EXPECT_EQ(NomePlanilhaCotacao("Casa-do Cano", "Obra/Sul-Leste"), "\\Fornecedor\\Cotacao_Casado Cano_ObraSul-Leste.xlsx");
  EXPECT_EQ(NomePlanilhaCotacao("Ação/../../etc", "Obra"), "\\Fornecedor\\Cotacao_Acao.._.._etc_Obra.xlsx");
}

}  // namespace
