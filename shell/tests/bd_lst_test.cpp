// test-label: gui
// The list of bases and the chooser.
#include <gtest/gtest.h>
#include <QTest>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QListWidget>
#include <QTemporaryDir>

#include "foundation/ini/perfil.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "shell/abrir.h"
#include "shell/bd_lst.h"
#include "foundation/db/tests/qstring_gtest.h"


namespace {

class BasesTeste : public ::testing::Test {
protected:
  QTemporaryDir raiz;
  QString inicio, bases, pastaAnterior, cwdAnterior;

  void SetUp() override {
    inicio = raiz.path() + "/inicio";
    bases = raiz.path() + "/bases";
    QDir().mkpath(inicio + "/ini");
    pastaAnterior = PastaSistema;
    cwdAnterior = QDir::currentPath();
    PastaArquivosTemporarios = raiz.path();
    TPerfil(inicio + "/ini/config.ini").WriteString("geral", "PastaBases", bases);
  }
  void TearDown() override {
    QDir::setCurrent(cwdAnterior);
    PastaSistema = pastaAnterior;
    PastaArquivosTemporarios.clear();
    Relogio::DefinirAgora({});
  }
  // A base; banco empty: no BancoDeDados key.  imo: its tabelas.ini carries tabImo.ini.
  QString Base(const QString& caminho, const QString& banco = "PostgreSql", bool tabelas = false, bool imo = false) {
    QDir().mkpath(caminho + "/ini");
    TPerfil config(caminho + "/ini/config.ini");
    config.WriteString("geral", "X", "1");
    if (!banco.isEmpty()) config.WriteString("geral", "BancoDeDados", banco);
    if (tabelas) TPerfil(caminho + "/ini/tabelas.ini").WriteString("data", imo ? "tabImo.ini" : "tabFin.ini", "1");
    return caminho;
  }
  void Lista(const QStringList& linhas) {
    QFile f(inicio + "/bd.lst");
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(linhas.join("\r\n").toUtf8());
  }
  QStringList Caminhos(const std::vector<BaseListada>& v) {
    QStringList r;
    for (const auto& b : v) r << b.caminho;
    return r;
  }
};

TEST_F(BasesTeste, CompletarLinha) {
  struct Caso { QString linha, esperado; };
  for (const Caso& c : {Caso{"cliente1", "/b/cliente1"}, Caso{"C:\\dados\\x", "C:/dados/x"},
                        Caso{"\\\\srv\\bases\\y", "//srv/bases/y"}, Caso{"/home/z", "/home/z"}, Caso{" w ", "/b/w"}})
    EXPECT_EQ(CompletarBase(c.linha, "/b"), c.esperado) << c.linha.toStdString();
}

TEST_F(BasesTeste, SoBasesPostgreSqlDoProdutoCerto) {
  const QString a = Base(bases + "/a", "postgresql");
  Base(bases + "/paradox", "paradox");
  Base(bases + "/semchave", "");
  const QString imo = Base(raiz.path() + "/imo", "PostgreSql", true, true);
  const QString fin = Base(raiz.path() + "/fin", "PostgreSql", true, false);
  Lista({"a", "paradox", "semchave", "faltando", "", imo, fin});
  EXPECT_EQ(Caminhos(LerListaBases(inicio + "/bd.lst", bases, "NORVEL")), (QStringList{a, fin}));
  EXPECT_EQ(Caminhos(LerListaBases(inicio + "/bd.lst", bases, "OUTRO")), (QStringList{a, imo}));
}

TEST_F(BasesTeste, RecentesAteUmDiaAntes) {
  const QDate hoje(2024, 5, 10);
  std::vector<BaseListada> v{{"hoje", hoje}, {"ontem", hoje.addDays(-1)}, {"semana", hoje.addDays(-7)}};
  EXPECT_EQ(Caminhos(BasesRecentes(v, hoje)), (QStringList{"hoje", "ontem"}));
}

TEST_F(BasesTeste, SemListaNaoHaEscolha) { EXPECT_TRUE(EscolherBanco(inicio)); }

TEST_F(BasesTeste, EnterAbreABaseETornaAtual) {
  const QString a = Base(bases + "/a");
  QDir().mkpath(a + "/db");
  QFile(a + "/db/PARADOX.LCK").open(QIODevice::WriteOnly);
  Lista({"a"});
  TfAbr f(nullptr, inicio);
  ASSERT_EQ(f.lbRec->count(), 1);   // its configuration was written just now
  ASSERT_EQ(f.lb->count(), 1);
  f.lbRec->setCurrentRow(0);
  QTest::keyClick(f.lbRec, Qt::Key_Return);
  EXPECT_EQ(f.ModalResult(), mrOk);
  EXPECT_EQ(PastaSistema, a);
  EXPECT_EQ(QDir::currentPath(), QDir(a).canonicalPath());
  EXPECT_FALSE(QFile::exists(a + "/db/PARADOX.LCK"));
  TPerfil config(a + "/ini/config.ini");
  EXPECT_EQ(config.ReadString("geral", "Dir"), a);
  EXPECT_EQ(config.ReadString("geral", "DirTab"), a + "/db");
  EXPECT_FALSE(config.ReadString("geral", "DirTmp").isEmpty());
}

TEST_F(BasesTeste, BaseAntigaSoEmTodasEPosicoesLembradas) {
  Relogio::DefinirAgora([] { return QDateTime::currentDateTime().addDays(7); });
  Base(bases + "/a");
  Base(bases + "/b");
  Lista({"a", "b"});
  {
    TfAbr f(nullptr, inicio);
    EXPECT_EQ(f.lbRec->count(), 0);
    ASSERT_EQ(f.lb->count(), 2);
    f.lb->setCurrentRow(1);
    f.Close();
  }
  TfAbr g(nullptr, inicio);
  EXPECT_EQ(g.lb->currentRow(), 1);
}

// A line shows the base's path at the left and its configuration's date
// right-aligned 25 pixels before the list's right edge, whatever the width.
TEST_F(BasesTeste, LinhaComCaminhoAEsquerdaEDataAlinhadaADireita) {
  const QString a = Base(bases + "/a");
  Lista({"a"});
  TfAbr f(nullptr, inicio);
  ASSERT_EQ(f.lb->count(), 1);
  EXPECT_EQ(f.lb->item(0)->text(), a + "\t" + QFileInfo(a + "/ini/config.ini").lastModified().toString("dd/MM/yyyy"));
  f.lb->clearSelection();
  f.lb->setCurrentRow(-1);
  f.show();   // a hidden list neither resizes its view nor lays its lines out
  for (int largura : {420, 640}) {
    f.lb->setFixedSize(largura, 120);
    QCoreApplication::sendPostedEvents();
    f.lb->doItemsLayout();
    QWidget* vista = f.lb->viewport();
    const QRect linha = f.lb->visualItemRect(f.lb->item(0));
    ASSERT_EQ(linha.height(), 23);
    QImage imagem(vista->size(), QImage::Format_RGB32);
    vista->render(&imagem);
    const QRgb fundo = imagem.pixel(vista->width() - 2, linha.center().y() + 1);
    int esquerda = -1, direita = -1;
    for (int x = 0; x < imagem.width(); ++x)
      for (int y = linha.top(); y <= linha.bottom(); ++y)
        if (qGray(imagem.pixel(x, y)) < qGray(fundo) - 60) {
          if (esquerda < 0) esquerda = x;
          direita = x;
        }
    EXPECT_GE(esquerda, 0) << largura;
    EXPECT_LE(esquerda, 8) << "the path starts at the left";
    EXPECT_LE(direita, vista->width() - 25) << largura;
    EXPECT_GE(direita, vista->width() - 25 - 3) << "the date ends 25 px before the edge";
  }
}

TEST_F(BasesTeste, AtualizarArquivosIniCopiaAsPartes) {
  const QString a = Base(bases + "/a");
  TPerfil(a + "/ini/tabelas.ini").WriteString("data", "x", "1");
  const QString mestra = raiz.path() + "/mestra";
  QDir().mkpath(mestra + "/ini");
  TPerfil(mestra + "/ini/TabFin.ini").WriteString("tabelas", "usuario", "Usuários");
  AtualizarArquivosIni(a, mestra);
  EXPECT_FALSE(QFile::exists(a + "/ini/tabelas.ini"));
  EXPECT_TRUE(QFile::exists(a + "/ini/TabFin.ini"));
  EXPECT_FALSE(QFile::exists(a + "/ini/TabVen.ini"));   // missing in the master: skipped
}

}  // namespace
