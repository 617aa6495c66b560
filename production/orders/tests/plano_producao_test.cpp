// test-label: db
// The production plan printed from the production grid through the
// production order form's command, on a fixture layout that prints every
// named value; the one-time move of the size labels of an older layout;
// and the dispatch control sheet of the highlighted document per mode.
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QPicture>
#include <QRegularExpression>
#include <vector>

#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/registro.h"
#include "production/orders/demand/comandos_geracao.h"
#include "production/orders/plano_producao.h"
#include "production/orders/registro.h"
#include "production/orders/requisitions/tests/banco_requisicao.h"
#include "reports/engine/rsof1.h"
#include "sales/documents/tests/layout_documento_teste.h"
#include "sales/order/registro.h"
#include "testsupport/saida_gravada.h"

namespace {

// Reference R in sizes P, M and G, blue (41-43) and red (44-46); reference
// S (47, size P, blue).
class PlanoProducaoBanco : public RequisicaoBanco {
protected:
  void SetUp() override {
    RequisicaoBanco::SetUp();
    if (HasFatalFailure()) return;
    if (!ComandoGeracaoRegistrado(ComandoGeracao::ImprimirOrdemProducao)) RegistrarFormulariosProducao();
    Preparar(
        "insert into tamanho (tam, ord) values ('P', 1), ('M', 2), ('G', 3);"
        "insert into padmer (cod, padmer) values ('01', 'Azul'), ('02', 'Vermelho');"
        "insert into mercador (cod, codbar, mer, uni, codsecmer, codtam, codpad, ativo) values "
        "(41, 'R', 'Camiseta', 'PC', 1, 'P', '01', 1), (42, 'R', 'Camiseta', 'PC', 1, 'M', '01', 1), "
        "(43, 'R', 'Camiseta', 'PC', 1, 'G', '01', 1), (44, 'R', 'Camiseta', 'PC', 1, 'P', '02', 1), "
        "(45, 'R', 'Camiseta', 'PC', 1, 'M', '02', 1), (46, 'R', 'Camiseta', 'PC', 1, 'G', '02', 1), "
        "(47, 'S', 'Saia', 'PC', 1, 'P', '01', 1)");
  }
  void TearDown() override {
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    RequisicaoBanco::TearDown();
  }
  static LinhaDemanda Linha(int codMer, const char* codBar, const char* tam, const char* codPad, const char* pad, int novas) {
    LinhaDemanda l;
    l.CodMer = codMer, l.CodBar = codBar, l.Mer = QString::fromUtf8(codBar[0] == 'R' ? "Camiseta" : "Saia");
    l.CodTam = tam, l.CodPad = codPad, l.Pad = QString::fromUtf8(pad), l.Uni = "PC", l.Pro = novas, l.CodPed = 900;
    return l;
  }
  // A layout of the current kind: its one-time move was done already.
  void EscreverLayout() {
    TIni("\\ini\\config.ini").WriteString("Correcoes5.0", "CorrigeImpOrdTr", "01/01/2026");
    QFile f(pasta->Arquivo("ini/ImpOrdTr.ini"));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(LayoutPedidoTeste({{"pCabPag", {"DatIni", "DatFin", "Vendedor", "Romaneio"}},
                               {"pNiv1", {"codBar", "Mer", "Des", "Uni", "QuaVen", "Tamanhos", "ValVen", "CodPad", "Pad"}},
                               {"pNiv2", {"codBar", "codpad", "pad", "tamanhos"}},
                               {"pNiv3", {}},
                               {"pFinRel", {"QuaTot"}}},
                              "plano.txt"));
  }
  // "Imprimir Ordem de Produção" on the grid: the texts its preview draws,
  // one per line, in order ("band.name:" labels and their values).
  QByteArray Imprimir(const std::vector<LinhaDemanda>& produtos, const CopiaGrade* conjuntos = nullptr) {
    EscreverLayout();
    produtos_ = produtos;
    ContextoGeracao c;
    c.Produtos = &produtos_;
    c.Conjuntos = conjuntos;
    c.Inicio = QDate(2026, 3, 1), c.Fim = QDate(2026, 3, 31), c.Ven = "Ana";
    QByteArray textos;
    dialogos.EsperarModal("tRelSof1", [&](QWidget& w) {
      static const QRegularExpression texto(QStringLiteral(R"re(^texto \S+ \S+ "(.*)" )re"));
      for (const QPicture& pagina : static_cast<tRelSof1&>(w).Paginas())
        for (const QString& objeto : SaidasGravadas::Ler(pagina)) {
          const QRegularExpressionMatch m = texto.match(objeto);
          if (m.hasMatch()) textos += "[" + m.captured(1).toUtf8() + "]\n";
        }
      return int(mrOk);
    });
    ComandoGeracaoRegistrado(ComandoGeracao::ImprimirOrdemProducao)(c);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    return textos;
  }
  std::vector<LinhaDemanda> produtos_;
};

// Blue 2 P and 1 G, red 3 M; reference S with nothing new prints nothing.
TEST_F(PlanoProducaoBanco, ReferenciaComCoresSobOsTamanhos) {
  RegCli.Cadastro[EmpresaAtual].CadMer_Padrao = true;
  const QByteArray texto = Imprimir({Linha(41, "R", "P", "01", "Azul", 2), Linha(43, "R", "G", "01", "Azul", 1),
                                     Linha(45, "R", "M", "02", "Vermelho", 3), Linha(47, "S", "P", "01", "Azul", 0)});
  EXPECT_TRUE(texto.contains("[    P    M    G]")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("[    2         1]")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("[         3     ]")) << texto.toStdString();
  EXPECT_TRUE(texto.contains("[pFinRel.QuaTot:]\n[6,00]")) << texto.toStdString();
  CompararComDourado(texto, "production/orders/tests/dados/plano_producao.txt");
}

// Without the colour option no gap between references; with sets, the
// "Conjuntos" heading and one line per set with a quantity.
TEST_F(PlanoProducaoBanco, ConjuntosSemCores) {
  CopiaGrade conjuntos;
  conjuntos.titulos = QStringList(ColunaConjunto::Fixas, QString()) << "P" << "M";
  QStringList linha(ColunaConjunto::Fixas + 2, QString());
  linha[ColunaConjunto::Par] = "R-S";
  linha[ColunaConjunto::CodPad] = "01";
  linha[ColunaConjunto::Pad] = "Azul";
  linha[ColunaConjunto::CodPedSai] = "    70";
  linha[ColunaConjunto::Descricao] = "Pedido: 70 Loja";
  linha[ColunaConjunto::Qua] = "2";
  linha[ColunaConjunto::Fixas] = "2";
  QStringList total = linha;
  total[ColunaConjunto::Par] = "Total...........................................";
  conjuntos.linhas = {linha, total, QStringList(ColunaConjunto::Fixas + 2, QString())};
  const QByteArray texto = Imprimir({Linha(41, "R", "P", "01", "Azul", 2), Linha(47, "S", "P", "01", "Azul", 4)}, &conjuntos);
  CompararComDourado(texto, "production/orders/tests/dados/plano_conjuntos.txt");
}

TEST_F(PlanoProducaoBanco, RecusasSemGrade) {
  ContextoGeracao c;
  dialogos.EsperarMensagem("antes de imprimir as ordens de produção", 1);
  ComandoGeracaoRegistrado(ComandoGeracao::ImprimirOrdemProducao)(c);
  std::vector<LinhaDemanda> vazia;
  c.Produtos = &vazia;
  dialogos.EsperarMensagem("que haja dados a serem impressos", 1);
  ComandoGeracaoRegistrado(ComandoGeracao::ImprimirOrdemProducao)(c);
}

const char* kLayoutAntigo =
    "[Configuracao]\r\nVersao=2\r\n\r\n"
    "[Label_001]\r\nCaption=<<Tamanhos>>\r\nParent=PCABPAG\r\n\r\n"
    "[label_002]\r\nCaption=<<TAMANHOS>>\r\nParent=pNiv1\r\n\r\n"
    "[Label_003]\r\nCaption=<<codBar>>\r\nParent=pCabPag\r\n\r\n"
    "[Label_004]\r\nCaption=<<TAMANHOS>>\r\nParent=pRodPag\r\n\r\n";

TEST_F(PlanoProducaoBanco, LayoutAntigoCorrigidoUmaVez) {
  QFile f(pasta->Arquivo("ini/ImpOrdTr.ini"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(kLayoutAntigo);
  f.close();
  CorrigirLayoutPlanoProducao();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  const QByteArray corrigido = f.readAll();
  f.close();
  CompararComDourado(corrigido, "production/orders/tests/dados/impordtr_corrigido.ini");
  EXPECT_EQ(TIni("\\ini\\config.ini").ReadString("Correcoes5.0", "CorrigeImpOrdTr", ""), "10/03/2026");
  // A layout put back as it was is left alone: the date says it was done.
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write(kLayoutAntigo);
  f.close();
  CorrigirLayoutPlanoProducao();
  ASSERT_TRUE(f.open(QIODevice::ReadOnly));
  EXPECT_EQ(f.readAll(), QByteArray(kLayoutAntigo));
}

TEST_F(PlanoProducaoBanco, SemLayoutNaoGravaData) {
  QFile::remove(pasta->Arquivo("ini/ImpOrdTr.ini"));
  CorrigirLayoutPlanoProducao();
  EXPECT_EQ(TIni("\\ini\\config.ini").ReadString("Correcoes5.0", "CorrigeImpOrdTr", ""), "");
  EXPECT_FALSE(QFile::exists(pasta->Arquivo("ini/ImpOrdTr.ini")));
}

// The sale whose sheet is printed: the number itself for a sale, the sale
// a transfer points to, none for a customer order.
TEST_F(PlanoProducaoBanco, ControleDeExpedicaoPorModo) {
  if (!FormularioRegistrado(QStringLiteral("tcadPedSai"))) RegistrarFormulariosVenda();
  Preparar("insert into pedsai (cod, dat, codcat) values (70, '2026-03-02', 1), (71, '2026-03-02', 1);"
           "insert into transfer (cod, codpedsai) values (80, 71)");
  struct Caso {
    OrigemDemanda origem;
    int documento, venda;
  };
  for (const Caso& caso : {Caso{OrigemDemanda::Venda, 70, 70}, Caso{OrigemDemanda::Transferencia, 80, 71},
                           Caso{OrigemDemanda::Pedido, 70, 0}}) {
    std::vector<DocumentoDemanda> documentos(1);
    documentos[0].Cod = caso.documento;
    ContextoGeracao c;
    c.Origem = caso.origem;
    c.Documentos = &documentos;
    c.DocumentoAtual = 0;
    int impressa = 0;
    if (caso.venda)
      // The preview of the sheet, with the sales form on the sale it prints.
      dialogos.EsperarModal("tRelSof1", [&](QWidget&) {
        for (TForm* f : FormulariosDaAplicacao())
          if (QString(f->metaObject()->className()) == "tcadPedSai")
            impressa = f->findChild<TDataSet*>("p")->FieldByName("cod")->AsInteger();
        return int(mrOk);
      });
    else
      dialogos.EsperarMensagem("É necessário selecionar um pedido ou uma venda antes de imprimir.", 1);
    ComandoGeracaoRegistrado(ComandoGeracao::ControleExpedicao)(c);
    EXPECT_EQ(impressa, caso.venda) << int(caso.origem);
    EXPECT_EQ(dialogos.Pendentes(), 0u);
  }
  // No line highlighted.
  ContextoGeracao c;
  dialogos.EsperarMensagem("É necessário selecionar um pedido ou uma venda antes de imprimir.", 1);
  ComandoGeracaoRegistrado(ComandoGeracao::ControleExpedicao)(c);
}

}  // namespace
