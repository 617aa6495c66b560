// test-label: gui
// Loading and saving layout files: objects, bands, version upgrade,
// alternatives and the printer of the report.
#include <gtest/gtest.h>

#include <QListWidget>

#include "foundation/erros.h"
#include "foundation/ui/componentes.h"
#include "foundation/ini/ini.h"
#include "reports/engine/tests/relatorio_teste.h"
#include "testsupport/impressao_falsa.h"

namespace {

class Layout : public RelatorioTeste {
protected:
  void CopiarDado(const QString& nome) {
    QFile::remove(pasta.Arquivo("ini/" + nome));
    ASSERT_TRUE(QFile::copy(PastaTeste::Fontes() + "/reports/engine/tests/dados/" + nome, pasta.Arquivo("ini/" + nome)));
  }
  // Every object of the engine, band by band in printing order.
  static QStringList Descrever(tRelSof1& r) {
    QStringList d;
    for (TFaixa* f : r.Faixas()) {
      d << QString("%1 %2x%3").arg(f->objectName()).arg(f->Largura()).arg(f->Altura());
      for (QWidget* o : f->Objetos()) {
        QString l = QString("  %1 %2,%3").arg(o->objectName()).arg(o->x()).arg(o->y());
        if (auto* t = qobject_cast<tLabelSof*>(o))
          l += QString(" [%1] %2 %3 %4%5%6").arg(t->Comando(), t->FonteNome).arg(t->FonteTamanho).arg(t->FonteCor)
                   .arg(t->Negrito ? " negrito" : "", t->Italico ? " italico" : "");
        else if (auto* i = qobject_cast<TImagemSof*>(o))
          l += QString(" %1x%2 %3").arg(i->width()).arg(i->height()).arg(i->Dica);
        else if (auto* c = qobject_cast<TCodigoBarrasSof*>(o))
          l += " " + c->Data;
        else if (auto* s = qobject_cast<TShapeSof*>(o))
          l += QString(" %1x%2 cor %3").arg(s->width()).arg(s->height()).arg(s->Cor);
        d << l;
      }
    }
    return d;
  }
};

TEST_F(Layout, CarregaObjetosDeCadaTipoNasSuasFaixas) {
  CopiarDado("ImpTeste.ini");
  tRelSof1& r = Carregar("ImpTeste.ini");
  const QStringList d = Descrever(r);
  EXPECT_TRUE(d.contains("pCabPag 745x40"));
  EXPECT_TRUE(d.contains("pNiv3 300x50"));
  // File order is the band's order.
  const qsizetype l2 = d.indexOf(QRegularExpression("  Label_002 .*")), l1 = d.indexOf(QRegularExpression("  Label_001 .*"));
  ASSERT_GE(l2, 0);
  EXPECT_EQ(l1, l2 + 1);
  EXPECT_EQ(d[l2], "  Label_002 100,2 [<<Nome>>] Arial 10 255 negrito italico");
  EXPECT_EQ(d[l1], "  Label_001 10,2 [<<Cod|000000>>] Courier New 10 0");
  EXPECT_TRUE(d.contains("  Label_003 200,5 [Relatório de Teste] Arial 14 0 negrito"));
  EXPECT_TRUE(d.contains("  Shape_001 0,35 745x1 cor 0"));
  EXPECT_TRUE(d.contains("  Image_001 0,0 80x30 \\img\\logo.png"));
  EXPECT_TRUE(d.contains("  SsBarCode_001 10,5 789123456789"));
  // A missing picture shows the black placeholder.
  auto* img = qobject_cast<TImagemSof*>(Componente(&r, "Image_001"));
  ASSERT_TRUE(img);
  EXPECT_FALSE(img->DoArquivo);
  EXPECT_EQ(img->Figura.pixelColor(50, 50), QColor(Qt::black));
  EXPECT_EQ(r.QuaCop, 2);
  EXPECT_EQ(r.NumPag, 0);
  EXPECT_EQ(r.AuxArquivo, r.Arquivo);
}

TEST_F(Layout, SalvarECarregarDeNovoGuardaOsObjetosEmOrdemDeLeitura) {
  CopiarDado("ImpTeste.ini");
  Carregar("ImpTeste.ini").SalvarLayout();
  const QByteArray salvo = LerArquivo("ini/ImpTeste.ini");
  tRelSof1& r = Carregar("ImpTeste.ini");
  const QStringList d = Descrever(r);
  // Label_001 (left 10) now comes before Label_002 (left 100) on the same line.
  const qsizetype l1 = d.indexOf(QRegularExpression("  Label_001 .*")), l2 = d.indexOf(QRegularExpression("  Label_002 .*"));
  EXPECT_EQ(l2, l1 + 1);
  EXPECT_EQ(d[l1], "  Label_001 10,2 [<<Cod|000000>>] Courier New 10 0");
  EXPECT_EQ(d[l2], "  Label_002 100,2 [<<Nome>>] Arial 10 255 negrito italico");
  EXPECT_TRUE(d.contains("pNiv3 300x50"));
  EXPECT_TRUE(d.contains("  SsBarCode_001 10,5 789123456789"));
  EXPECT_TRUE(d.contains("  Image_001 0,0 80x30 \\img\\logo.png"));
  EXPECT_TRUE(d.contains("  Shape_001 0,35 745x1 cor 0"));
  // The settings stay, written as the designer writes them; so do the
  // version and the text-mode sections of this file.
  TIni ini(pasta.Arquivo("ini/ImpTeste.ini"));
  EXPECT_EQ(ini.ReadString("Configuracoes", "PageSize"), "9");
  EXPECT_EQ(ini.ReadString("Configuracoes", "Width"), "2100");
  EXPECT_EQ(ini.ReadString("Configuracoes", "QuantidadeCopias"), "2");
  EXPECT_EQ(ini.ReadString("Configuracoes", "Ejetar"), "1");
  EXPECT_EQ(ini.ReadString("Configuracoes", "AtivarPdf2"), "0");
  EXPECT_EQ(ini.ReadSection("Campos"), QStringList({"Total"}));
  EXPECT_FALSE(ini.ReadSection("Total.Layout").isEmpty());
  EXPECT_EQ(ini.ReadString("Configuracao", "Versao"), "2");
  EXPECT_EQ(ini.ReadString("pRodPag", "Height"), "30");
  // A second save of what was loaded writes the same file.
  r.SalvarLayout();
  rel.reset();
  EXPECT_EQ(QString::fromUtf8(LerArquivo("ini/ImpTeste.ini")), QString::fromUtf8(salvo));
}

TEST_F(Layout, VersaoUmSobeParaDoisEAjustaColunasQuandoAlgumCampoTemFonteDez) {
  CopiarDado("Versao1.ini");
  Carregar("Versao1.ini");
  rel.reset();
  TIni ini(pasta.Arquivo("ini/Versao1.ini"));
  EXPECT_EQ(ini.ReadString("Configuracao", "Versao"), "2");
  EXPECT_EQ(ini.ReadString("Codigo.Layout", "PosicaoColuna"), "74");    // 100 x 0.7385
  EXPECT_EQ(ini.ReadString("Nome.Layout", "PosicaoColuna"), "0");       // 0 stays
  EXPECT_EQ(ini.ReadString("Valor.Layout", "PosicaoColuna"), "738");    // 738,5: halves to even
  for (const char* c : {"Codigo.Layout", "Nome.Layout", "Valor.Layout"})
    EXPECT_EQ(ini.ReadString(c, "Font.Size"), "10") << c;
}

TEST_F(Layout, VersaoUmSemFonteDezSoMudaAVersaoEVersaoDoisNaoMuda) {
  EscreverLayout("SemDez.ini", "[Campos]\nA=1\n[A.Layout]\nFont.Size=8\nPosicaoColuna=100\n");
  Carregar("SemDez.ini");
  rel.reset();
  TIni ini(pasta.Arquivo("ini/SemDez.ini"));
  EXPECT_EQ(ini.ReadString("Configuracao", "Versao"), "2");
  EXPECT_EQ(ini.ReadString("A.Layout", "PosicaoColuna"), "100");
  EXPECT_EQ(ini.ReadString("A.Layout", "Font.Size"), "8");

  EscreverLayout("Dois.ini", "[Configuracao]\nVersao=2\n[Campos]\nA=1\n[A.Layout]\nFont.Size=10\nPosicaoColuna=100\n");
  const QByteArray antes = LerArquivo("ini/Dois.ini");
  Carregar("Dois.ini");
  rel.reset();
  EXPECT_EQ(LerArquivo("ini/Dois.ini"), antes);
}

TEST_F(Layout, AlternativaConfirmadaCarregaOArquivoDoLayoutEscolhido) {
  for (const char* n : {"Base.ini", "Base-A4.ini", "Base-Bobina.ini"}) CopiarDado(n);
  dialogos.EsperarModal("EscolhaLayout", [](QWidget& w) {
    EXPECT_EQ(w.windowTitle(), "Escolha o Layout");
    EXPECT_FALSE(w.findChild<QWidget*>("eNomeLayout")->isVisibleTo(&w));
    return 1;
  });
  tRelSof1& r = Carregar("Base.ini");
  EXPECT_TRUE(r.Arquivo.endsWith("Base-A4.ini")) << r.Arquivo.toStdString();
  EXPECT_TRUE(r.AuxArquivo.endsWith("Base.ini"));
  EXPECT_FALSE(r.Fechar);
  auto* l = qobject_cast<tLabelSof*>(Componente(&r, "Label_001"));
  ASSERT_TRUE(l);
  EXPECT_EQ(l->Comando(), "Layout A4");
}

TEST_F(Layout, EscolhaCanceladaFechaAVisualizacaoComOLayoutSelecionado) {
  for (const char* n : {"Base.ini", "Base-A4.ini", "Base-Bobina.ini"}) CopiarDado(n);
  dialogos.EsperarModal("EscolhaLayout", [](QWidget& w) {
    w.findChild<QListWidget*>("lbLayouts")->setCurrentRow(1);
    return 2;
  });
  tRelSof1& r = Carregar("Base.ini");
  EXPECT_TRUE(r.Fechar);
  EXPECT_TRUE(r.Arquivo.endsWith("Base-Bobina.ini"));
  EXPECT_EQ(qobject_cast<tLabelSof*>(Componente(&r, "Label_001"))->Comando(), "Layout Bobina");
}

TEST_F(Layout, QuantidadeDeCopias) {
  const struct {
    const char* valor;
    int copias;
  } casos[] = {{"", 1}, {"0", 1}, {"abc", 1}, {"-2", 1}, {"3", 3}};
  for (const auto& c : casos) {
    EscreverLayout("Copias.ini", QString("[Configuracao]\nVersao=2\n[Configuracoes]\nQuantidadeCopias=%1\n").arg(c.valor));
    EXPECT_EQ(Carregar("Copias.ini").QuaCop, c.copias) << c.valor;
  }
}

TEST_F(Layout, ObjetoEmFaixaInexistenteParaOCarregamento) {
  EscreverLayout("Errado.ini", "[Configuracao]\nVersao=2\n[Label_001]\nCaption=x\nParent=pNaoExiste\n");
  rel = std::make_unique<tRelSof1>();
  rel->Arquivo = PastaSistema + "\\ini\\Errado.ini";
  EXPECT_THROW(rel->Carregar(), tMeuErro);
}

TEST_F(Layout, FaixasPorNivel) {
  EscreverLayout("Niveis.ini",
                 "[Configuracao]\nVersao=2\n[CabComposicao]\nHeight=15\n[Criacao]\nHeight=22\n"
                 "[Label_001]\nCaption=<<Cod>>\nParent=Criacao\n");
  tRelSof1& r = Carregar("Niveis.ini", "Composicao, Criacao");
  EXPECT_EQ(r.Faixa("pNiv1"), nullptr);
  EXPECT_TRUE(r.pNiv1.isNull());
  QStringList nomes;
  for (TFaixa* f : r.Faixas()) nomes << f->objectName();
  EXPECT_EQ(nomes, QStringList({"pIniRel", "pCabPag", "CabComposicao", "Composicao", "RodComposicao", "CabCriacao",
                                "Criacao", "RodCriacao", "pFinRel", "pRodPag"}));
  EXPECT_EQ(r.Faixa("CabComposicao")->Caption, "Cabeçalho dos  Composicao");
  EXPECT_EQ(r.Faixa("Criacao")->Caption, "nivel Criacao");
  EXPECT_EQ(r.Faixa("RodCriacao")->Caption, "Rodapé do nivel Criacao");
  EXPECT_EQ(r.Faixa("CabComposicao")->Altura(), 15);
  EXPECT_EQ(r.Faixa("Criacao")->Altura(), 22);
  EXPECT_EQ(r.Faixa("Criacao")->Objetos().size(), 1);
  // Saved band by band: height, then the band's objects.
  r.SalvarLayout();
  rel.reset();
  TIni ini(pasta.Arquivo("ini/Niveis.ini"));
  const QStringList secoes = ini.ReadSections();
  EXPECT_LT(secoes.indexOf("Criacao"), secoes.indexOf("Label_001"));
  EXPECT_LT(secoes.indexOf("Label_001"), secoes.indexOf("RodCriacao"));
}

class LayoutImpressora : public Layout {
protected:
  void SetUp() override {
    Layout::SetUp();
    computador_ = Pg.gNomeComputador;
    usuario_ = Pg.gCodUsuario;
    Pg.gNomeComputador = "PC1";
    Pg.gCodUsuario = "7";
  }
  void TearDown() override {
    Layout::TearDown();
    Pg.gNomeComputador = computador_;
    Pg.gCodUsuario = usuario_;
  }
  ImpressaoFalsa impressao;
  QString computador_, usuario_;
};

TEST_F(LayoutImpressora, PorUsuarioLeAImpressoraDoUsuarioEAvisaDaFila) {
  impressao.Adicionar("Laser");
  ImpressaoFalsa::Fila& fila = impressao.Adicionar("Jato");
  fila.estado.documentos = 3;
  fila.estado.status = 16;
  EscreverLayout("Imp.ini",
                 "[Configuracao]\nVersao=2\n[Configuracoes]\nPorUsuario=1\nImpressora.PC1=Laser\nImpressora.7=Jato\n");
  dialogos.EsperarMensagem("Já existem 3 documentos para serem impressos na Jato||Favor verificar se a impressora está Sem Papel", 1);
  Carregar("Imp.ini");
  EXPECT_EQ(ImpressoraAtual().nome, "Jato");
  ASSERT_FALSE(dialogos.Pedidos().empty());
  EXPECT_EQ(dialogos.Pedidos().back().titulo, "Documentos na Fila de Impressão");
}

TEST_F(LayoutImpressora, ImpressoraDoComputadorInacessivelAvisa) {
  impressao.Adicionar("Laser").legivel = false;
  EscreverLayout("Imp.ini", "[Configuracao]\nVersao=2\n[Configuracoes]\nImpressora.PC1=Laser\nImpressora.7=Jato\n");
  dialogos.EsperarMensagem("A impressora Laser não está disponível.", 1);
  Carregar("Imp.ini");
  EXPECT_EQ(ImpressoraAtual().nome, "Laser");
}

// A printer that is gone opens the set-up; leaving it keeps the default.
TEST_F(LayoutImpressora, ImpressoraNaoInstaladaPedeOutraECanceladaUsaAPadrao) {
  impressao.Adicionar("Laser");
  impressao.DefinirPadrao("Laser");
  EscreverLayout("Imp.ini", "[Configuracao]\nVersao=2\n[Configuracoes]\nImpressora.PC1=Fantasma\n");
  dialogos.EsperarModal("ConfigurarImpressora", [](QWidget&) { return int(mrCancel); });
  Carregar("Imp.ini");
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(ImpressoraAtual().nome, "");   // the print system's default
}

}  // namespace

namespace {

// The designer shows a text object's command as its caption.
TEST(RotuloDoComando, MostraOComandoComoODesenhista) {
  TFaixa faixa("pNiv1", "Nível 1", nullptr);
  auto* l = new tLabelSof(&faixa);
  const struct {
    const char* comando;
    const char* mostrado;
    QColor fundo;
  } casos[] = {
      {"<<@Cliente.Nome|%10.2n>>", "Nome      ", QColor(0, 128, 128)},   // field name, fitted to the width
      {"<<@Cliente.Nome>>", "Nome", QColor(0, 128, 128)},
      {"<<Descricao|SILABA,4,1>>", "Desc", QColor(0, 128, 0)},
      {"<<Total|%.2n>>", "Total", QColor(0, 128, 0)},
      {"Texto fixo", "Texto fixo", QColor(255, 255, 0)},
  };
  for (const auto& c : casos) {
    l->SetComando(QString::fromUtf8(c.comando));
    EXPECT_EQ(l->Comando(), QString::fromUtf8(c.comando));
    EXPECT_EQ(l->text(), QString::fromUtf8(c.mostrado)) << c.comando;
    EXPECT_EQ(l->palette().color(QPalette::Window), c.fundo) << c.comando;
  }
}

}  // namespace
