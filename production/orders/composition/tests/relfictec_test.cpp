// test-label: db
// "Imprimir Ficha Técnica" of the composition editor: the technical sheet
// of the shirt with its composition, sizes, measures, notes, creation steps
// and the production orders that made it, option by option, on fixed
// expected files; the options unticked when the product lacks their data;
// the photos drawn on the preview at their size.
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QImage>
#include <QLineEdit>
#include <QPicture>
#include <QPushButton>
#include <functional>

#include "foundation/sessao/sessao.h"
#include "production/orders/composition/relfictec.h"
#include "production/orders/composition/tests/editor_composicao.h"
#include "reports/engine/rsof1.h"
#include "testsupport/saida_gravada.h"

namespace {

// The shirt's blue M carries a size line; its bust measures 50 and 54; its
// modelling took three days.  Orders 100 (10 pieces: 4 days sewing, then
// cutting finished at the destination) and 200 (30 pieces: 8 days sewing,
// then cutting, finished too).
const char* const DadosFicha =
    "insert into commertam (codmermas, codmersla, qua) values (2, 11, 2);"
    "insert into medida (cod, med) values (1, 'Busto');"
    "insert into mermed (codmer, codtam, codmed, med) values (1, 'P', 1, 50), (1, 'M', 1, 54);"
    "insert into opecrimer (cod, opecrimer) values (1, 'Modelagem');"
    "insert into crimer (codmer, codopecrimer, datini, datfin, quaref) values (1, 1, '2024-05-01', '2024-05-04', 1);"
    "insert into transfer (cod, codpedpro, sitdes, dat, codetades, codceldes, codcelori) values"
    " (1, 100, 0, '2024-05-10', 7, 5, null), (2, 100, 2, '2024-05-14', 8, 6, 5),"
    " (3, 200, 0, '2024-05-01', 7, 5, null), (4, 200, 2, '2024-05-09', 8, 6, 5);"
    "insert into itetra (codtra, codmer, qua) values (1, 1, 6), (1, 3, 4), (2, 1, 10), (3, 1, 30), (4, 1, 30)";

struct Opcao {
  const char* nome;
  const char* arquivo;
};
const Opcao Opcoes[] = {{"cbFot", "foto"},        {"cbCom", "composicao"}, {"cbComTam", "tamanho"}, {"cbMed", "medidas"},
                        {"cbObs", "observacao"}, {"cbCri", "criacao"},    {"cbPro", "producao"}};

class FichaTecnica : public EditorComposicao {
protected:
  void SetUp() override {
    EditorComposicao::SetUp();
    if (HasFatalFailure()) return;
    Preparar(DadosFicha);
    QFile layout(pasta->Arquivo("ini/relFicTec.ini"));
    ASSERT_TRUE(layout.open(QIODevice::Append));
    layout.write("Arquivo=1\r\nSaida=ficha.txt\r\n");
  }
  // The sheet from the editor's button; naFicha works on it before "Imprimir".
  void PelaFicha(const std::function<void(trelFicTec&)>& naFicha) {
    Abrir();
    dialogos.EsperarModal("relFicTec", [&](QWidget& w) {
      auto& f = static_cast<trelFicTec&>(w);
      EXPECT_EQ(f.vCodMerPro, 1);
      EXPECT_EQ(f.eCodMer->text(), "CAM");
      EXPECT_FALSE(f.eCodMer->isEnabled());
      EXPECT_EQ(f.eMer->text(), "Camisa branca P");
      naFicha(f);
      return int(mrOk);
    });
    Botao("bImpFicTec")->click();
  }
  void EsperarTexto() {
    EsperarRelatorioEmArquivo(dialogos);
  }
  // The text of the sheet with the options given off.
  QByteArray Texto(const QStringList& desligadas) {
    SaidasGravadas gravadas;
    PelaFicha([&](trelFicTec& f) {
      for (const Opcao& o : Opcoes) {
        auto* cb = f.findChild<QCheckBox*>(o.nome);
        EXPECT_TRUE(cb->isChecked()) << o.nome << " starts ticked";
        cb->setChecked(!desligadas.contains(o.nome));
      }
      EsperarTexto();
      f.bImp->click();
    });
    QByteArray texto;
    for (const TrabalhoGravado& t : gravadas.Trabalhos())
      if (t.tipo == TrabalhoGravado::Texto) texto = t.bytes;
    return texto;
  }
  static QByteArray Linha(const QByteArray& texto, const char* inicio) {
    for (const QByteArray& l : texto.split('\n'))
      if (l.startsWith(inicio)) return l.trimmed();
    return {};
  }
};

TEST_F(FichaTecnica, EveryOptionAndEachOff) {
  CompararComDourado(Texto({}), "production/orders/composition/tests/dados/ficha_completa.txt");
  for (const Opcao& o : Opcoes) {
    SCOPED_TRACE(o.nome);
    CompararComDourado(Texto({o.nome}), QStringLiteral("production/orders/composition/tests/dados/ficha_sem_%1.txt")
                                            .arg(QString::fromLatin1(o.arquivo)));
  }
}

TEST_F(FichaTecnica, MeansOfTwoOrdersWithoutCreation) {
  const QByteArray texto = Texto({"cbCri"});
  EXPECT_EQ(Linha(texto, "Media Aritmetica:"), "Media Aritmetica:  6");
  EXPECT_EQ(Linha(texto, "Media Aritmetica Ponderada:"), "Media Aritmetica Ponderada: 7");
}

// The cutting of order 200 not finished at its destination counts up to today.
TEST_F(FichaTecnica, ACostCentreWithoutEndCountsUpToTodayUnlessFinished) {
  conexao->ExecSQL("update transfer set sitdes = 1 where cod = 4");
  const QByteArray texto = Texto({"cbCri"});
  // 8 days sewing + 25 days cutting (9 May to 3 June); order 100 stays 4.
  EXPECT_TRUE(texto.contains("Tempo total da Producao:")) << texto.toStdString();
  QList<QByteArray> totais;
  for (const QByteArray& l : texto.split('\n'))
    if (l.startsWith("Tempo total da Producao:")) totais << l.mid(69, 4).trimmed();
  EXPECT_EQ(totais, QList<QByteArray>({"4", "33"}));
}

TEST_F(FichaTecnica, NoSizeLinesAverageZero) {
  conexao->ExecSQL("delete from commertam");
  const QByteArray texto = Texto({"cbFot", "cbCom", "cbMed", "cbObs", "cbCri", "cbPro"});
  EXPECT_EQ(Linha(texto, "Media:"), "Media:                                                                                                              0,00");
}

TEST_F(FichaTecnica, OptionsWithoutDataAreUntickedWithTheirMessages) {
  conexao->ExecSQL("delete from crimer");
  conexao->ExecSQL("delete from itetra");
  SaidasGravadas gravadas;
  PelaFicha([&](trelFicTec& f) {
    dialogos.EsperarMensagem("Esse produto não possui dados de criação. A opção Listar Etapas de Criação será "
                             "desmarcada.", 1);
    dialogos.EsperarMensagem("Esse produto não possui nenhuma ordem de produção cadastrada. A opção Listar Produção "
                             "será desmarcada.", 1);
    EsperarTexto();
    f.bImp->click();
    EXPECT_FALSE(f.cbCri->isChecked());
    EXPECT_FALSE(f.cbPro->isChecked());
    EXPECT_TRUE(f.cbCom->isChecked());
  });
}

// Front 1000 × 800 and back 400 × 800 drawn on the preview at 0.35 and 0.625.
TEST_F(FichaTecnica, PhotosDrawnAtTheirFactor) {
  const QString imagens = pasta->Arquivo("imagens");
  QDir().mkpath(imagens);
  const QString antes = PastaImagens;
  PastaImagens = imagens;
  QImage(1000, 800, QImage::Format_RGB32).save(imagens + "/CAM_a.jpg");
  QImage(400, 800, QImage::Format_RGB32).save(imagens + "/CAM_b.jpg");
  QStringList desenho;
  PelaFicha([&](trelFicTec& f) {
    for (const char* n : {"cbCom", "cbComTam", "cbMed", "cbObs", "cbCri", "cbPro"})
      f.findChild<QCheckBox*>(n)->setChecked(false);
    dialogos.EsperarModal("tRelSof1", [&desenho](QWidget& w) {
      for (const QPicture& p : static_cast<tRelSof1&>(w).Paginas()) desenho += SaidasGravadas::Ler(p);
      return int(mrOk);
    });
    f.bImp->click();
  });
  PastaImagens = antes;
  QStringList imagensDesenhadas;
  for (const QString& l : desenho)
    if (l.startsWith("imagem ")) imagensDesenhadas << l.section(' ', 1, 1) + " " + l.section(' ', 3, 4);
  EXPECT_EQ(imagensDesenhadas, QStringList({"0 350 280", "400 250 500"})) << desenho.join('\n').toStdString();
  EXPECT_TRUE(desenho.join('\n').contains("\"Frente:Costas:\"")) << desenho.join('\n').toStdString();
}

}  // namespace
