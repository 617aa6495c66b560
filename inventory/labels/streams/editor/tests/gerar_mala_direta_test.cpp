// test-label: unit
// "Gerar Arquivo": the mail-merge file, then the text editor with the
// user's document as its last argument (a fake editor records what it got).
#include <gtest/gtest.h>

#include <QDeadlineTimer>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include "business/configuracao.h"
#include "foundation/erros.h"
#include "foundation/sessao/sessao.h"
#include "inventory/labels/streams/editor/gerar_mala_direta.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/programa_falso.h"

namespace {
class GerarMalaDireta : public ::testing::Test {
protected:
  void SetUp() override {
    temporarios_ = PastaArquivosTemporarios;
    editor_ = EditorTextos;
    PastaArquivosTemporarios = pasta_.Caminho();
    registro_ = pasta_.Arquivo("argumentos.txt");
    const QString programa = pasta_.Arquivo("editor falso");
    ASSERT_TRUE(EscreverProgramaFalso(
        programa, "#!/bin/sh\nprintf '%s\\n' \"$@\" > \"" + registro_.toUtf8() + ".tmp\"\nmv \"" + registro_.toUtf8() +
                      ".tmp\" \"" + registro_.toUtf8() + "\"\n"));
    EditorTextos = "\"" + programa + "\" --nova-janela";
  }
  void TearDown() override {
    PastaArquivosTemporarios = temporarios_;
    EditorTextos = editor_;
  }
  QByteArray Argumentos() const {
    QDeadlineTimer prazo(10000);
    while (!QFileInfo::exists(registro_) && !prazo.hasExpired()) QThread::msleep(20);
    QFile f(registro_);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
  }

  PastaTeste pasta_;
  QString temporarios_, editor_, registro_;
};

std::vector<LinhaEtiqueta> Linhas(const QString& quantidade) {
  return {{"00012\t" + quantidade + "\tREF\tCAMISA\tUN\t\t\t\t\t\t", true}};
}

TEST_F(GerarMalaDireta, EditorRecebeODocumentoPorUltimo) {
  ASSERT_TRUE(GerarArquivoMalaDireta(Linhas("2"), "/docs/mala direta.odt"));
  EXPECT_EQ(Argumentos(), "--nova-janela\n/docs/mala direta.odt\n");
  EXPECT_TRUE(QFileInfo::exists(pasta_.Arquivo("EtiquetaMercadoria.csv")));
}

TEST_F(GerarMalaDireta, QuantidadeInvalidaNaoAbreOEditor) {
  EXPECT_THROW(GerarArquivoMalaDireta(Linhas("x"), "/docs/mala.odt"), EConvertError);
  EXPECT_FALSE(QFileInfo::exists(pasta_.Arquivo("EtiquetaMercadoria.csv")));
  EXPECT_FALSE(QFileInfo::exists(registro_));
}

TEST_F(GerarMalaDireta, ListaVaziaNaoFazNada) {
  EXPECT_FALSE(GerarArquivoMalaDireta({}, "/docs/mala.odt"));
  EXPECT_FALSE(QFileInfo::exists(pasta_.Arquivo("EtiquetaMercadoria.csv")));
}
}  // namespace
