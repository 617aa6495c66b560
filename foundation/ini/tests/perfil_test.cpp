// TPerfil: one key at a time, each write on disk at once, comments and order
// kept, and the file seen again when someone else changed it.
#include <gtest/gtest.h>

#include <QDir>
#include <functional>

#include "foundation/erros.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/ini/tests/arquivo_bytes_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

class PerfilTeste : public ArquivoBytesTeste {
protected:
  PerfilTeste() : ArquivoBytesTeste("ini/perfil.ini") {}
};

TEST_F(PerfilTeste, CadaEscritaChegaAoArquivoNaHora) {
  const QByteArray original = "; topo\r\n[A]\r\n; sobre a\r\na=1\r\n\r\n[B]\r\n;fim\r\nb=2\r\n";
  const CasoEscrita<TPerfil> casos[] = {
      {"chave nova depois da ultima linha nao vazia da secao", original,
       [](TPerfil& p) { p.WriteString("a", "x", "2"); },
       "; topo\r\n[A]\r\n; sobre a\r\na=1\r\nx=2\r\n\r\n[B]\r\n;fim\r\nb=2\r\n"},
      {"valor trocado no lugar", original, [](TPerfil& p) { p.WriteString("A", "A", "9"); },
       "; topo\r\n[A]\r\n; sobre a\r\nA=9\r\n\r\n[B]\r\n;fim\r\nb=2\r\n"},
      {"valor vazio grava a chave com igual", original, [](TPerfil& p) { p.WriteString("B", "b", ""); },
       "; topo\r\n[A]\r\n; sobre a\r\na=1\r\n\r\n[B]\r\n;fim\r\nb=\r\n"},
      {"secao nova no fim", original, [](TPerfil& p) { p.WriteInteger("Nova", "n", 5); },
       "; topo\r\n[A]\r\n; sobre a\r\na=1\r\n\r\n[B]\r\n;fim\r\nb=2\r\n[Nova]\r\nn=5\r\n"},
      {"apagar chave", original, [](TPerfil& p) { p.DeleteKey("A", "a"); },
       "; topo\r\n[A]\r\n; sobre a\r\n\r\n[B]\r\n;fim\r\nb=2\r\n"},
      {"apagar secao leva seus comentarios", original, [](TPerfil& p) { p.EraseSection("b"); },
       "; topo\r\n[A]\r\n; sobre a\r\na=1\r\n\r\n"},
      {"limpar secao deixa o cabecalho", original, [](TPerfil& p) { LimparSecaoIni("A", p); },
       "; topo\r\n[A]\r\n; sobre a\r\n\r\n[B]\r\n;fim\r\nb=2\r\n"},
      {"booleano", "", [](TPerfil& p) { p.WriteBool("A", "s", true); p.WriteBool("A", "n", false); },
       "[A]\r\ns=1\r\nn=0\r\n"},
      {"arquivo ansi fica ansi", "[A]\r\nx=\xE7\r\n", [](TPerfil& p) { p.WriteString("A", "y", QStringLiteral("€ã")); },
       "[A]\r\nx=\xE7\r\ny=\x80\xE3\r\n"},
      {"utf8 com bom fica", "\xEF\xBB\xBF[A]\r\n", [](TPerfil& p) { p.WriteString("A", "y", QStringLiteral("ã")); },
       "\xEF\xBB\xBF[A]\r\ny=\xC3\xA3\r\n"},
  };
  for (const CasoEscrita<TPerfil>& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar(c.antes);
    TPerfil p(Arq());
    c.operacao(p);
    EXPECT_EQ(Conteudo(), c.depois);  // before the object is released
  }
}

TEST_F(PerfilTeste, Leituras) {
  Gravar("[Geral]\r\n  Dir = c:\\x  \r\n;n=9\r\nn=12\r\nruim=abc\r\nb1=1\r\nb2=2\r\nb0=0\r\nbS=S\r\n"
         "[Outra]\r\nz=1\r\n[GERAL]\r\nw=3\r\n");
  const TPerfil p(Arq());
  EXPECT_EQ(p.ReadString("geral", "DIR"), "c:\\x");
  EXPECT_EQ(p.ReadString("Geral", "falta", "d"), "d");
  EXPECT_EQ(p.ReadString("Geral", ";n", "d"), "d");  // comments are not keys
  EXPECT_EQ(p.ReadInteger("Geral", "n", 7), 12);
  EXPECT_EQ(p.ReadInteger("Geral", "ruim", 7), 7);
  EXPECT_EQ(p.ReadInteger("Geral", "falta", 7), 7);
  EXPECT_TRUE(p.ReadBool("Geral", "b1", false));
  EXPECT_TRUE(p.ReadBool("Geral", "b2", false));
  EXPECT_FALSE(p.ReadBool("Geral", "b0", true));
  EXPECT_TRUE(p.ReadBool("Geral", "bS", true));
  EXPECT_FALSE(p.ReadBool("Geral", "bS", false));
  EXPECT_EQ(p.ReadSections(), QStringList({"Geral", "Outra"}));
  EXPECT_EQ(p.ReadSection("geral"), QStringList({"Dir", "n", "ruim", "b1", "b2", "b0", "bS", "w"}));
  EXPECT_EQ(p.ReadSectionValues("Outra"), QStringList({"z=1"}));
  EXPECT_TRUE(p.SectionExists("OUTRA"));
  EXPECT_FALSE(p.SectionExists("Falta"));
  EXPECT_TRUE(p.ValueExists("Geral", "w"));
  EXPECT_FALSE(p.ValueExists("Outra", "w"));
}

TEST_F(PerfilTeste, VeAsEscritasDeOutros) {
  Gravar("[A]\r\nx=1\r\n");
  TPerfil p(Arq());
  EXPECT_EQ(p.ReadString("A", "x"), "1");
  GravarValorIni(Arq(), "A", "x", "2");
  EXPECT_EQ(p.ReadString("A", "x"), "2");
  TPerfil outro(Arq());
  outro.WriteString("A", "y", "3");
  p.WriteString("A", "z", "4");  // does not lose y
  EXPECT_EQ(Conteudo(), QByteArray("[A]\r\nx=2\r\ny=3\r\nz=4\r\n"));
  QFile::remove(Arq());
  EXPECT_EQ(p.ReadString("A", "x", "d"), "d");
}

TEST_F(PerfilTeste, ArquivoEmOutraCaixa) {
  EscreverBytes(pasta.Arquivo("ini/relvendas.ini"), "[A]\r\nx=1\r\n");
  TPerfil p("\\INI\\RelVendas.ini");
  EXPECT_EQ(p.ReadString("a", "X"), "1");
  p.WriteString("A", "y", "2");
  EXPECT_EQ(LerBytes(pasta.Arquivo("ini/relvendas.ini")), QByteArray("[A]\r\nx=1\r\ny=2\r\n"));
  TPerfil novo("\\ini\\Novo.ini");
  novo.WriteString("A", "x", "1");
  EXPECT_TRUE(QFile::exists(pasta.Arquivo("ini/Novo.ini")));
}

TEST_F(PerfilTeste, LoteGravaUmaVezNoFim) {
  Gravar("[A]\r\n");
  {
    TPerfil p(Arq());
    p.IniciarLote();
    for (int i = 0; i < 3; ++i) p.WriteInteger("A", QString("k%1").arg(i), i);
    EXPECT_EQ(p.ReadInteger("A", "k2", -1), 2);
    EXPECT_EQ(Conteudo(), QByteArray("[A]\r\n"));
    p.ConcluirLote();
    EXPECT_EQ(Conteudo(), QByteArray("[A]\r\nk0=0\r\nk1=1\r\nk2=2\r\n"));
    p.IniciarLote();
    p.DeleteKey("A", "k1");
  }  // the release writes what the open batch holds
  EXPECT_EQ(Conteudo(), QByteArray("[A]\r\nk0=0\r\nk2=2\r\n"));
}

TEST_F(PerfilTeste, FalhasDeLeituraEDeGravacao) {
  TPerfil semPasta("\\naoexiste\\x.ini");
  EXPECT_EQ(semPasta.ReadString("A", "x", "d"), "d");
  EXPECT_THROW(semPasta.WriteString("A", "x", "1"), EArquivo);

  QDir(pasta.Caminho()).mkpath("ini/perfil.ini");  // unreadable: a folder
  TPerfil ilegivel(Arq());
  EXPECT_EQ(ilegivel.ReadString("A", "x", "d"), "d");
  EXPECT_THROW(ilegivel.WriteString("A", "x", "1"), EArquivo);
  EXPECT_TRUE(QFileInfo(Arq()).isDir());
}

}  // namespace
