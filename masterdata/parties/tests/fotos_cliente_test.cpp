// test-label: db
// The customer's photo from the register: only JPEG files by their name,
// the mark TemFot following the file, and the marks made to agree with the
// files that are really there.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QPushButton>

#include "foundation/db/dataset.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/fotos_cliente.h"
#include "masterdata/parties/tests/banco_parceiros.h"

namespace {

class FotoTeste : public BancoParceiros {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    imagensAnterior = PastaImagens;
    PastaImagens = pasta->Arquivo("img");
    Exec("insert into cliente (cod, raz, ativo) values (1, 'Ana', 1), (2, 'Bia', 0)");
    QImage img(8, 6, QImage::Format_RGB32);
    img.fill(Qt::red);
    ASSERT_TRUE(img.save(pasta->Arquivo("foto.JPG"), "JPG"));
    ASSERT_TRUE(img.save(pasta->Arquivo("foto.png"), "PNG"));
  }
  void TearDown() override {
    PastaImagens = imagensAnterior;
    BancoParceiros::TearDown();
  }
  QString imagensAnterior;
};

TEST_F(FotoTeste, SoJpegInseridoEMarcado) {
  tcadCliGen f;
  ASSERT_TRUE(f.p->Locate("cod", 1));
  dialogos.EsperarArquivo("", {pasta->Arquivo("foto.png")});
  dialogos.EsperarMensagem("Favor Inserir Imagens com a Extensão .jpg.", 1);
  f.bInserirFoto->click();
  EXPECT_FALSE(QFile::exists(ArquivoFotoCliente(1)));
  dialogos.EsperarArquivo("", {pasta->Arquivo("foto.JPG")});
  f.bInserirFoto->click();
  EXPECT_TRUE(QFile::exists(PastaImagens + "/cliente_1.jpg"));
  EXPECT_TRUE(Valor("select temfot from cliente where cod = 1").toBool());
  EXPECT_FALSE(f.iFot->pixmap().isNull());

  dialogos.EsperarMensagem("Confirma Exclusão da imagem do cliente?", 2);   // "&Não Excluir"
  f.bExcluirFoto->click();
  EXPECT_TRUE(QFile::exists(ArquivoFotoCliente(1)));
  dialogos.EsperarMensagem("Confirma Exclusão da imagem do cliente?", 1);
  f.bExcluirFoto->click();
  EXPECT_FALSE(QFile::exists(ArquivoFotoCliente(1)));
  EXPECT_FALSE(Valor("select temfot from cliente where cod = 1").toBool());
}

TEST_F(FotoTeste, MarcasAcompanhamOsArquivos) {
  ASSERT_EQ(SubstituirFotoCliente(2, pasta->Arquivo("foto.JPG")), ResultadoFoto::Copiada);
  Exec("update cliente set temfot = true where cod = 1");   // its file is gone
  QFile::remove(ArquivoFotoCliente(1));
  Exec("update cliente set temfot = false where cod = 2");
  tcadCliGen f;
  f.AtualizarrelacaoCadastroxFoto1->trigger();
  EXPECT_FALSE(Valor("select temfot from cliente where cod = 1").toBool());
  EXPECT_TRUE(Valor("select temfot from cliente where cod = 2").toBool());   // deleted customers too
}

}  // namespace
