#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QIODevice>
#include <QPainter>
#include <QPicture>

#include "foundation/erros.h"
#include "foundation/sessao/sessao.h"
#include "reports/engine/saidas.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/pasta_teste.h"
#include "testsupport/saida_gravada.h"

namespace {

QByteArray Ler(const QString& caminho) {
  QFile f(caminho);
  return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

TEST(SaidaTexto, ArquivoSoTomaOConteudoAoFechar) {
  PastaTeste pasta;
  const QString caminho = pasta.Arquivo(QStringLiteral("rel.txt"));
  {
    QFile antigo(caminho);
    ASSERT_TRUE(antigo.open(QIODevice::WriteOnly));
    antigo.write("conteudo antigo");
  }
  std::unique_ptr<SaidaTexto> s = AbrirSaidaTexto(QStringLiteral("\\REL.TXT"));
  EXPECT_EQ(s->Destino(), caminho);   // found without regard to case
  s->Dispositivo().write("novo");
  EXPECT_EQ(Ler(caminho), QByteArray("conteudo antigo"));
  s->Fechar();
  s->Fechar();
  EXPECT_EQ(Ler(caminho), QByteArray("novo"));

  // Dropped without closing: the file stays as it was.
  std::unique_ptr<SaidaTexto> descartada = AbrirSaidaTexto(QStringLiteral("\\rel.txt"));
  descartada->Dispositivo().write("perdido");
  descartada.reset();
  EXPECT_EQ(Ler(caminho), QByteArray("novo"));
  EXPECT_EQ(QDir(pasta.Caminho()).entryList({QStringLiteral("rel*")}, QDir::Files),
            QStringList{QStringLiteral("rel.txt")});
}

TEST(SaidaTexto, PastaInexistenteLevantaErro) {
  PastaTeste pasta;
  EXPECT_THROW(AbrirSaidaTexto(QStringLiteral("\\nao\\existe\\rel.txt")), EArquivo);
  EXPECT_THROW(AbrirSaidaTexto(QString()), EArquivo);   // no printer and no file
}

TEST(SaidaTexto, DispositivoRecebeNaHora) {
  std::unique_ptr<SaidaTexto> s = AbrirSaidaTexto(QStringLiteral("/dev/null"));
  EXPECT_EQ(s->Dispositivo().write("abc"), 3);
  s->Fechar();
}

TEST(SaidaTexto, FilaRecebeUmTrabalhoAoFechar) {
  ImpressaoFalsa impressao;
  impressao.Adicionar(QStringLiteral("Epson"));
  std::unique_ptr<SaidaTexto> s = AbrirSaidaTexto(QStringLiteral("Epson"));
  s->Dispositivo().write("linha 1\r\n");
  s->Dispositivo().write("linha 2\f");
  EXPECT_TRUE(impressao.Enviados().empty());
  s->Fechar();
  ASSERT_EQ(impressao.Enviados().size(), 1u);
  EXPECT_EQ(impressao.Enviados()[0].dados, QByteArray("linha 1\r\nlinha 2\f"));

  // A queue that goes away before the end: the error reaches the run.
  std::unique_ptr<SaidaTexto> outra = AbrirSaidaTexto(QStringLiteral("Epson"));
  ImpressaoFalsa vazia;
  EXPECT_THROW(outra->Fechar(), EArquivo);
}

TEST(Fila, DocumentosEStatus) {
  ImpressaoFalsa impressao;
  ImpressaoFalsa::Fila& f = impressao.Adicionar(QStringLiteral("Epson"));
  f.estado = {3, 16};
  QString status;
  EXPECT_EQ(NumeroDocumentosFilaImpressao(QStringLiteral("Epson"), status), 3);
  EXPECT_EQ(status, QStringLiteral("Sem Papel"));
  f.estado = {0, 129};
  EXPECT_EQ(NumeroDocumentosFilaImpressao(QStringLiteral("Epson"), status), 0);
  EXPECT_EQ(status, QStringLiteral("Com Algum Erro"));
  f.legivel = false;
  status = QStringLiteral("igual");
  EXPECT_EQ(NumeroDocumentosFilaImpressao(QStringLiteral("Epson"), status), -1);
  EXPECT_EQ(status, QStringLiteral("igual"));
  EXPECT_EQ(NumeroDocumentosFilaImpressao(QStringLiteral("Outra"), status), -1);
}

TEST(Fila, TextosDeStatus) {
  const std::pair<int, const char*> casos[] = {
      {0, "Pronta"},     {1, "Pausada"},       {2, "Com Erro"},   {4, "Deletando"},
      {8, "Com Papel Atolado"}, {16, "Sem Papel"}, {32, "Aguardando Alimentação"},
      {64, "Com Problema de Papel"}, {128, "Off-Line"}, {512, "Em Uso"}, {1024, "Imprimindo"},
      {8192, "Esquentando"}, {131072, "Com Toner Baixo"}, {129, "Com Algum Erro"}, {3, "Com Algum Erro"}};
  for (const auto& [status, texto] : casos)
    EXPECT_EQ(DescricaoStatusImpressora(status).toStdString(), texto) << status;
}

TEST(ArquivosPdf, NasPastasDeImpressaoETemporaria) {
  PastaTeste pasta;
  const QString impressaoAntes = PastaImpressao, tempAntes = PastaArquivosTemporarios;
  PastaImpressao = pasta.Arquivo(QStringLiteral("impressao"));
  PastaArquivosTemporarios = pasta.Arquivo(QStringLiteral("tmp"));
  EXPECT_EQ(CaminhoPdfImpressao(), QString());   // the folder does not exist: no PDF
  QDir().mkpath(PastaImpressao);
  EXPECT_EQ(CaminhoPdfImpressao(), PastaImpressao + QStringLiteral("/s.pdf"));
  EXPECT_EQ(CaminhoPdfTexto(), PastaImpressao + QStringLiteral("/teste2.pdf"));
  EXPECT_EQ(CaminhoPdfEmail(), PastaArquivosTemporarios + QStringLiteral("/Romaneio.pdf"));
  PastaImpressao = impressaoAntes;
  PastaArquivosTemporarios = tempAntes;

  EXPECT_EQ(FontePdfTexto(12, false).pointSize(), 12);
  EXPECT_FALSE(FontePdfTexto(12, false).bold());
  EXPECT_EQ(FontePdfTexto(8, true).pointSize(), 10);
  EXPECT_EQ(FontePdfTexto(8, false).pointSize(), 8);
  EXPECT_TRUE(FontePdfTexto(8, false).bold());
  EXPECT_TRUE(FontePdfTexto(8, false).fixedPitch());
}

TEST(SaidaGravada, RegistraPaginasETrabalhos) {
  SaidasGravadas gravadas;
  PedidoSaidaGrafica pedido;
  pedido.impressora = QStringLiteral("Laser");
  pedido.pageSize = 9;
  std::unique_ptr<SaidaGrafica> s = AbrirSaidaGrafica(pedido);
  EXPECT_EQ(s->ResolucaoY(), 600);
  QPainter& p = s->Pintor();
  p.setFont(QFont(QStringLiteral("Arial"), 10));
  const int ascent = QFontMetrics(p.font(), p.device()).ascent();
  p.drawText(100, 200 + ascent, QStringLiteral("Olá"));
  p.fillRect(QRect(10, 20, 30, 40), QColor(255, 0, 0));
  s->NovaPagina();
  p.drawLine(0, 5, 100, 5);
  s->Terminar();
  ASSERT_EQ(gravadas.Trabalhos().size(), 1u);
  const TrabalhoGravado& t = gravadas.Trabalhos()[0];
  EXPECT_EQ(t.tipo, TrabalhoGravado::Impressora);
  EXPECT_EQ(t.pedido.impressora, QStringLiteral("Laser"));
  EXPECT_TRUE(t.terminado);
  ASSERT_EQ(t.paginas.size(), 2u);
  EXPECT_EQ(t.paginas[0], (QStringList{QStringLiteral("texto 100 200 \"Olá\" Arial 10 #000000"),
                                       QStringLiteral("retangulo 10 20 30 40 #ff0000")}));
  EXPECT_EQ(t.paginas[1], QStringList{QStringLiteral("linha 0 5 100 5")});
}

TEST(SaidaGravada, TextoPorPaginaEPicture) {
  SaidasGravadas gravadas;
  std::unique_ptr<SaidaTexto> s = AbrirSaidaTexto(QStringLiteral("Qualquer"));
  s->Dispositivo().write("a\fb\f");
  s->Fechar();
  EXPECT_EQ(gravadas.Trabalhos()[0].PaginasTexto(), (QList<QByteArray>{"a\f", "b\f"}));

  QPicture pagina;
  QPainter p(&pagina);
  p.fillRect(QRect(5, 6, 7, 8), Qt::blue);
  p.end();
  EXPECT_EQ(SaidasGravadas::Ler(pagina), QStringList{QStringLiteral("retangulo 5 6 7 8 #0000ff")});
}

}  // namespace
