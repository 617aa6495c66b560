// test-label: gui
#include "foundation/dialogos.h"

#include <QApplication>
#include <QDialog>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTimer>
#include <QTreeView>
#include <QDateTime>
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "foundation/ui/dialogos_qt.h"
#include "testsupport/dialogos_roteiro.h"

using Tipo = DialogosRoteiro::Tipo;

TEST(DialogosRoteiro, RespondeEmOrdemERegistraOQueFoiPerguntado) {
  DialogosRoteiro d;
  d.EsperarMensagem("Confirma Exclusão?", 1)
      .EsperarValor("Motivo", 1, "cliente pediu")
      .EsperarArquivo("Certificado", {"/tmp/a.pfx"})
      .EsperarMensagem("", 2);

  Dialogos& seam = DialogosAtuais();
  EXPECT_EQ(&seam, &d);
  EXPECT_EQ(seam.Mensagem("Excluindo...", "Confirma Exclusão?", 2, 3), 1);
  EXPECT_EQ(seam.Mensagem("Aguarde", "Gravando", 4, 0), 0);  // does not wait: never matched
  seam.FecharMensagem();
  QString resposta = "antigo";
  EXPECT_EQ(seam.PerguntarValor("Operação", "Digite o Motivo da Operação: X.", "", 0, resposta), 1);
  EXPECT_EQ(resposta, "cliente pediu");
  PedidoArquivo p;
  p.titulo = "Selecione o Certificado";
  EXPECT_EQ(seam.EscolherArquivo(p), QStringList{"/tmp/a.pfx"});
  EXPECT_EQ(seam.Mensagem("Erro", "qualquer", 1, 1), 2);

  EXPECT_EQ(d.Pendentes(), 0u);
  EXPECT_EQ(d.FechamentosDeMensagem(), 1);
  ASSERT_EQ(d.Pedidos().size(), 5u);
  EXPECT_EQ(d.Pedidos()[0].titulo, "Excluindo...");
  EXPECT_EQ(d.Pedidos()[0].figura, 2);
  EXPECT_EQ(d.Pedidos()[0].botoes, 3);
  EXPECT_EQ(d.Pedidos()[1].texto, "Gravando");
  EXPECT_EQ(d.Pedidos()[2].tipo, Tipo::Valor);
  EXPECT_EQ(d.Pedidos()[3].tipo, Tipo::Arquivo);
}

TEST(DialogosRoteiro, ValorCanceladoDeixaARespostaVazia) {
  DialogosRoteiro d;
  d.EsperarValor("", 2, "ignorado");
  QString resposta = "x";
  EXPECT_EQ(DialogosAtuais().PerguntarValor("t", "m", "", 1, resposta), 2);
  EXPECT_TRUE(resposta.isEmpty());
}

TEST(DialogosRoteiro, DialogoInesperadoFalhaSemBloquearEResponde2) {
  int r = 0;
  EXPECT_NONFATAL_FAILURE(
      {
        DialogosRoteiro d;
        r = DialogosAtuais().Mensagem("Atenção", "Sem roteiro", 3, 1);
      },
      "diálogo inesperado");
  EXPECT_EQ(r, 2);
}

TEST(DialogosRoteiro, DialogoDiferenteDoEsperadoFalha) {
  QString resposta = "x";
  EXPECT_NONFATAL_FAILURE(
      {
        DialogosRoteiro d;
        d.EsperarMensagem("Confirma", 1);
        EXPECT_EQ(DialogosAtuais().PerguntarValor("Confirma", "m", "", 0, resposta), 2);
        EXPECT_EQ(DialogosAtuais().Mensagem("Confirma", "outra", 2, 2), 1);  // still next
      },
      "esperava mensagem");
  EXPECT_TRUE(resposta.isEmpty());
}

TEST(DialogosRoteiro, RespostaNaoUsadaFalhaNoFim) {
  EXPECT_NONFATAL_FAILURE(
      {
        DialogosRoteiro d;
        d.EsperarMensagem("Nunca perguntado", 1);
      },
      "resposta não usada");
}

TEST(DialogosRoteiro, InstalacaoAninhadaVoltaAAnterior) {
  Dialogos* antes = &DialogosAtuais();
  {
    DialogosRoteiro d;
    EXPECT_EQ(&DialogosAtuais(), &d);
  }
  EXPECT_EQ(&DialogosAtuais(), antes);
}

TEST(DialogosRoteiro, QDialogModalTerminaComOResultadoDaAcao) {
  DialogosRoteiro d;
  QDialog janela;
  janela.setObjectName("getVal");
  d.EsperarModal("GETVAL", [](QWidget& w) {
    EXPECT_EQ(w.objectName(), "getVal");
    return 1;
  });
  EXPECT_EQ(DialogosAtuais().ExecutarModal(janela), 1);
  EXPECT_EQ(janela.result(), 1);
}

TEST(DialogosQt, FiltroNoFormatoDoQt) {
  EXPECT_EQ(DialogosQt::FiltroQt("Arquivos PFX (*.pfx)|*.pfx|Todos os Arquivos (*.*)|*.*"),
            "Arquivos PFX (*.pfx);;Todos os Arquivos (*.*)");
  EXPECT_EQ(DialogosQt::FiltroQt("Text Documents|*.xls"), "Text Documents (*.xls)");
  EXPECT_EQ(DialogosQt::FiltroQt("Arquivos XML|*.XML;*.xml"), "Arquivos XML (*.XML *.xml)");
  EXPECT_EQ(DialogosQt::FiltroQt("*.cot"), "*.cot");
}

namespace {
// Qt's file chooser as the program runs it: the list's dates in Portuguese
// (day, month, year), whatever the workstation's language.
TEST(DialogosQtArquivo, EscolhaMostraAsDatasEmPortugues) {
  QTemporaryDir pasta;
  ASSERT_TRUE(pasta.isValid());
  QFile arquivo(pasta.filePath("extrato.txt"));
  ASSERT_TRUE(arquivo.open(QIODevice::WriteOnly));
  arquivo.write("x");
  arquivo.close();
  QString data;
  QTimer espera;
  int tentativas = 0;
  QObject::connect(&espera, &QTimer::timeout, [&] {
    for (QWidget* w : QApplication::topLevelWidgets()) {
      auto* d = qobject_cast<QFileDialog*>(w);
      if (!d || !d->isVisible()) continue;
      auto* lista = d->findChild<QTreeView*>("treeView");
      const QAbstractItemModel* m = lista ? lista->model() : nullptr;
      if (m)
        for (int r = 0; r < m->rowCount(lista->rootIndex()); ++r)
          if (m->index(r, 0, lista->rootIndex()).data().toString() == "extrato.txt")
            data = m->index(r, 3, lista->rootIndex()).data().toString();
      if (!data.isEmpty() || ++tentativas > 100) d->reject();
    }
  });
  espera.start(20);
  DialogosQt qt;
  PedidoArquivo p;
  p.titulo = "Importar";
  p.pasta = pasta.path();
  EXPECT_TRUE(qt.EscolherArquivo(p).isEmpty());
  EXPECT_EQ(data, QFileInfo(arquivo).lastModified().toString("dd/MM/yyyy HH:mm"));
}
}  // namespace
