// test-label: gui
// "&Imprime" of the payables list against fixed expected texts: the plain
// and the per-field layouts over four rows (one settled with an advance,
// one of a rental contract printing its property), group totals by
// supplier, "Selecionadas", the closing totals and the monthly summary,
// and a run stopped by "Cancelar".
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QPicture>
#include <QTest>
#include <QTimer>

#include "finance/payables/tests/contas_pagar_pelo_menu.h"
#include "foundation/ini/ini.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/rsof1.h"
#include "testsupport/modulos_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

class RelPagarImpressaoTeste : public ContasPagarPeloMenu {
protected:
  void SetUp() override {
    ContasPagarPeloMenu::SetUp();
    if (HasFatalFailure()) return;
    razao_ = RegCli.Cadastro[EmpresaAtual].Razao;
    filial_ = NomeFilial;
    RegCli.Cadastro[EmpresaAtual].Razao = QStringLiteral("Comércio Teste Ltda");
    NomeFilial = QStringLiteral("Matriz");
    QDir(pasta->Caminho()).mkpath("ini");
    QFile layout(pasta->Arquivo("ini/RelPag.ini"));
    ASSERT_TRUE(layout.open(QIODevice::WriteOnly));
    layout.write("[Configuracao]\r\nVersao=2\r\n[Configuracoes]\r\nArquivo=1\r\nSaida=relpag.txt\r\n");
    layout.close();
    // With 201 and 202 of payable 20 (supplier 1): 301 paid for a rental
    // contract of "Casa Azul" under a long category, 311 settled with an
    // advance (supplier 2).
    Preparar("insert into categori (cod, cat) values (2, 'Aluguel Residencial');"
             "insert into imovel (cod, desimo) values (5, 'Casa Azul da Rua Sete de Setembro');"
             "insert into contrato (cod, codimo, coddis) values (9, 5, 0);"
             "insert into pagar (cod, codfor, doc, obs, datemi, datlan, codcat, tipcodmov, codmov) values "
             "(30, 2, 'AL-1', 'aluguel de junho', '2026-05-20', '2026-05-20', 2, 102, 9),"
             "(31, 2, 'AD-1', 'abatido', '2026-05-21', '2026-05-21', 1, 0, 0);"
             "insert into parpag (cod, codpag, numpar, datven, vlrpag, vlrdif, pag, datpag, codforpag) values "
             "(301, 30, '1', '2026-06-15', 900, 12.5, 1, '2026-06-16', 2),"
             "(311, 31, '1', '2026-05-25', 40, 0, 2, '2026-05-25', 7)");
    TIni(QStringLiteral("\\ini\\config.ini")).WriteString("RelPagar", "ResGerPorMes", "1");
    UsuarioComum({"CadPag.NaoExiConAbr"});
  }
  void TearDown() override {
    RegCli.Cadastro[EmpresaAtual].Razao = razao_;
    NomeFilial = filial_;
    ContasPagarPeloMenu::TearDown();
  }
  // The list with every row, ordered by supplier and due date; acao before printing.
  QByteArray Imprimir(std::function<void(TRelPagar&)> acao, std::function<void()> roteiro = {}) {
    SaidasGravadas gravadas;
    Lista([&](TRelPagar& l) {
      l.rbTod->setChecked(true);
      l.cbAba->setChecked(true);
      l.cbOrd->setCurrentIndex(1);
      l.BitBtn1->click();
      EXPECT_EQ(l.Linhas(), 4);
      acao(l);
      l.bImp->click();
      EXPECT_EQ(l.bImp->text(), "&Imprime");
      return int(mrCancel);
    });
    dialogos.EsperarMensagem("A consulta solicitada demorará alguns minutos.", 1);
    if (roteiro) roteiro();
    EsperarRelatorioEmArquivo(dialogos);
    PeloMenu([](TCadPag&) {});
    Abrir();
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }
  static int Linha(const TRelPagar& l, const QString& parcela) {
    for (int i = 0; i < l.Linhas(); ++i)
      if (l.Texto(i, cCodPar) == parcela) return i;
    return -1;
  }
  ModulosTeste modulos;   // real estate on: the property column

private:
  QString razao_, filial_;
};

TEST_F(RelPagarImpressaoTeste, SimplesComGruposPorFornecedor) {
  modulos->Imobiliaria = true;
  const QByteArray texto = Imprimir([](TRelPagar& l) { l.cbLisTot->setChecked(true); });
  CompararComDourado(texto, "finance/payables/tests/dados/relpagar_simples.txt");
  EXPECT_TRUE(texto.contains("Casa Azul da Rua Se"));
  EXPECT_TRUE(texto.contains("Aluguel "));
  EXPECT_TRUE(texto.contains("Abatimentos:"));
  EXPECT_TRUE(texto.contains("Resumo Geral Por Mes"));
}

TEST_F(RelPagarImpressaoTeste, PorCampoSemGruposPorPagamento) {
  modulos->Imobiliaria = true;
  const QByteArray texto = Imprimir([](TRelPagar& l) {
    l.cbImpTex2->setChecked(true);
    l.cbLisTot->setChecked(true);
    l.cbOrd->setCurrentIndex(2);   // "Pagamento": no group totals
  });
  CompararComDourado(texto, "finance/payables/tests/dados/relpagar_campos.txt");
  EXPECT_FALSE(texto.contains("Total: "));
}

TEST_F(RelPagarImpressaoTeste, SelecionadasSoAsMarcadas) {
  const QByteArray texto = Imprimir(
      [this](TRelPagar& l) {
        l.cbLisTot->setChecked(true);
        l.MarcarLinha(Linha(l, "201"));
        l.MarcarLinha(Linha(l, "301"));
      },
      [this] { dialogos.EsperarMensagem("Existem contas selecionadas, você deseja imprimir:", 7); });
  CompararComDourado(texto, "finance/payables/tests/dados/relpagar_selecionadas.txt");
  EXPECT_TRUE(texto.contains("de Contas:             2"));   // the text output drops accents
}

// While the first row prints, the user presses "+" (ignored) and then the
// print button, now "Cancelar": the preview keeps what was printed.
TEST_F(RelPagarImpressaoTeste, CancelarDuranteAImpressao) {
  QString previa;
  bool imprimindo = true;
  Lista([&](TRelPagar& l) {
    l.rbTod->setChecked(true);
    l.cbAba->setChecked(true);
    l.cbOrd->setCurrentIndex(1);
    l.BitBtn1->click();
    QTimer::singleShot(0, &l, [&l] {
      EXPECT_EQ(l.bImp->text(), "Cancelar");
      QTest::mouseClick(l.Inserir, Qt::LeftButton);
      QTest::mouseClick(l.bImp, Qt::LeftButton);
    });
    l.bImp->click();
    imprimindo = l.Imprimindo;
    EXPECT_EQ(l.ModalResult(), mrNone);
    return int(mrCancel);
  });
  dialogos.EsperarMensagem("A consulta solicitada demorará alguns minutos.", 1);
  dialogos.EsperarModal("tRelSof1", [&previa](QWidget& w) {
    for (const QPicture& p : static_cast<tRelSof1&>(w).Paginas()) previa += SaidasGravadas::Ler(p).join(u'\n');
    return int(mrCancel);
  });
  PeloMenu([](TCadPag&) {});
  Abrir();
  EXPECT_FALSE(imprimindo);
  EXPECT_TRUE(previa.contains("Relatório Cancelado")) << previa.toStdString();
  EXPECT_TRUE(previa.contains("40,00"));        // the first row (Gráfica's advance)
  EXPECT_FALSE(previa.contains("912,50"));      // the second never printed
  EXPECT_FALSE(previa.contains("de Contas:"));
}

}  // namespace
