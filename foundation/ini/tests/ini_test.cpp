// TIni: the file format byte for byte, case-insensitive names, the rules of
// where a key goes, and what happens when a file cannot be read or written.
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <functional>

#include "foundation/erros.h"
#include "foundation/ini/fluxo_ini.h"
#include "foundation/ini/ini.h"
#include "foundation/ini/perfil.h"
#include "foundation/ini/tests/arquivo_bytes_teste.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "testsupport/pasta_teste.h"

namespace {

class IniTeste : public ArquivoBytesTeste {
protected:
  IniTeste() : ArquivoBytesTeste("ini/teste.ini") {}
};

TEST_F(IniTeste, EscritasByteAByte) {
  const CasoEscrita<TIni> casos[] = {
      {"cabecalho na ultima linha", "[Geral]\r\nx=1\r\n[Novo]\r\n",
       [](TIni& i) { i.WriteString("Novo", "a", "1"); }, "[Geral]\r\nx=1\r\n[Novo]\r\na=1\r\n"},
      {"secao inexistente vai ao fim", "[Geral]\r\nx=1\r\n",
       [](TIni& i) { i.WriteString("Outra", "k", "v"); }, "[Geral]\r\nx=1\r\n[Outra]\r\nk=v\r\n"},
      {"secao em outra caixa: fim do bloco, antes do proximo cabecalho",
       "[Geral]\r\na=1\r\n\r\n[Outra]\r\nb=2\r\n", [](TIni& i) { i.WriteString("geral", "x", "1"); },
       "[Geral]\r\na=1\r\n\r\nx=1\r\n[Outra]\r\nb=2\r\n"},
      {"chave existente em outra caixa toma a grafia de quem grava", "[Geral]\r\nDir=a\r\nz=2\r\n",
       [](TIni& i) { i.WriteString("GERAL", "DIR", "b"); }, "[Geral]\r\nDIR=b\r\nz=2\r\n"},
      {"valor vazio apaga chave existente", "[A]\r\nx=1\r\ny=2\r\n",
       [](TIni& i) { i.WriteString("A", "x", ""); }, "[A]\r\ny=2\r\n"},
      {"valor vazio em chave inexistente grava so o igual", "[A]\r\ny=2\r\n",
       [](TIni& i) { i.WriteString("A", "x", ""); }, "[A]\r\ny=2\r\nx=\r\n"},
      {"comentarios somem, linhas em branco ficam", "; topo\r\n[A]\r\n;c\r\n\r\nx=1\r\n",
       [](TIni& i) { i.WriteString("A", "y", "2"); }, "[A]\r\n\r\nx=1\r\ny=2\r\n"},
      {"linha longa nao e cortada", "[A]\r\n",
       [](TIni& i) { i.WriteString("A", "x", QString(3000, 'z')); },
       "[A]\r\nx=" + QByteArray(3000, 'z') + "\r\n"},
      {"lf vira crlf", "[A]\nx=1\n", [](TIni& i) { i.WriteString("A", "y", "2"); },
       "[A]\r\nx=1\r\ny=2\r\n"},
      {"inteiro e booleano", "", [](TIni& i) {
         i.WriteInteger("A", "n", -12);
         i.WriteBool("A", "s", true);
         i.WriteBool("A", "t", false);
       },
       "[A]\r\nn=-12\r\ns=1\r\nt=0\r\n"},
      {"apagar secao leva todos os blocos, em qualquer caixa",
       "[Geral]\r\na=1\r\n[B]\r\nb=1\r\n[GERAL]\r\nc=1\r\n", [](TIni& i) {
         i.WriteString("geral", "x", "1");
         i.EraseSection("Geral");
       },
       "[B]\r\nb=1\r\n"},
      {"store esvaziado grava arquivo vazio", "[A]\r\nx=1\r\n[B]\r\n", [](TIni& i) {
         i.EraseSection("A");
         i.EraseSection("b");
       },
       ""},
      {"store esvaziado com bom guarda so a marca", "\xEF\xBB\xBF[A]\r\nx=1\r\n",
       [](TIni& i) { i.EraseSection("A"); }, "\xEF\xBB\xBF"},
      {"renomear: cabecalho, chaves iguais ao nome; valores e nomes parecidos ficam",
       "[A]\r\nk=A1\r\nA=x\r\n[Tipos]\r\nA=1\r\nA1=2\r\nB2=A\r\n",
       [](TIni& i) { i.RenameSection("A", "B"); },
       "[B]\r\nk=A1\r\nB=x\r\n[Tipos]\r\nB=1\r\nA1=2\r\nB2=A\r\n"},
      {"ansi com acentos e faixa 80-9F volta igual", "[A]\r\nx=Ma\xE7\xE3 \x80\x8C\x9F\r\n",
       [](TIni& i) { i.WriteString("A", "y", QStringLiteral("Ação € “x”")); },
       "[A]\r\nx=Ma\xE7\xE3 \x80\x8C\x9F\r\ny=A\xE7\xE3o \x80 \x93x\x94\r\n"},
      {"arquivo novo em ansi", "", [](TIni& i) { i.WriteString("A", "x", QStringLiteral("é")); },
       "[A]\r\nx=\xE9\r\n"},
      {"ansi que nao comporta o texto passa a utf8 com bom", "[A]\r\nx=\xE9\r\n",
       [](TIni& i) { i.WriteString("A", "y", QStringLiteral("→")); },
       "\xEF\xBB\xBF[A]\r\nx=\xC3\xA9\r\ny=\xE2\x86\x92\r\n"},
      {"utf8 com bom fica utf8 com bom", "\xEF\xBB\xBF[A]\r\nx=\xC3\xA9\r\n",
       [](TIni& i) { i.WriteString("A", "y", QStringLiteral("ç")); },
       "\xEF\xBB\xBF[A]\r\nx=\xC3\xA9\r\ny=\xC3\xA7\r\n"},
  };
  for (const CasoEscrita<TIni>& c : casos) {
    SCOPED_TRACE(c.nome);
    Preparar(c.antes);
    {
      TIni ini(Arq());
      c.operacao(ini);
    }
    EXPECT_EQ(Conteudo(), c.depois);
  }
}

TEST_F(IniTeste, SemEscritaOArquivoNaoETocado) {
  const QByteArray bytes("; comentario\n[A]\nx=1");
  Gravar(bytes);
  {
    TIni ini(Arq());
    EXPECT_EQ(ini.ReadString("a", "X"), "1");
  }
  EXPECT_EQ(Conteudo(), bytes);
}

TEST_F(IniTeste, LeituraDeValores) {
  Gravar("antes=0\r\n[Geral]\r\n[a] \r\nDir=c:\\x\r\na = 1\r\nvazio=\r\nn=12\r\nruim=abc\r\n"
         "b1=1\r\nb2=true\r\nb3=S\r\nb4=01\r\nb5=\r\nmix=AbC\r\nsem igual\r\n[\xC1rea]\r\n\xE7=\xE3\r\n");
  const TIni ini(Arq());
  struct Caso { const char* secao; const char* chave; QString esperado; };
  const Caso strings[] = {
      {"geral", "DIR", "c:\\x"},  {"GERAL", "dir", "c:\\x"}, {"Geral", "a ", " 1"},
      {"Geral", "a", "padrao"},   {"Geral", "vazio", ""},   {"", "antes", "0"},
      {"Geral", "sem igual", "padrao"}, {"Outra", "dir", "padrao"},
  };
  for (const Caso& c : strings)
    EXPECT_EQ(ini.ReadString(c.secao, c.chave, "padrao"), c.esperado) << c.secao << "/" << c.chave;
  EXPECT_EQ(ini.ReadString(QStringLiteral("área"), QStringLiteral("Ç")), QStringLiteral("ã"));

  EXPECT_EQ(ini.ReadString("Geral", "mix", "", "ecLowerCase"), "abc");
  EXPECT_EQ(ini.ReadString("Geral", "mix", "", "ecUpperCase"), "ABC");
  EXPECT_EQ(ini.ReadString("Geral", "falta", "Pd", "ecUpperCase"), "PD");
  EXPECT_EQ(ini.ReadString("Geral", "mix", "", "ecNormal"), "AbC");

  EXPECT_EQ(ini.ReadInteger("Geral", "n", 7), 12);
  EXPECT_EQ(ini.ReadInteger("Geral", "vazio", 7), 0);
  EXPECT_EQ(ini.ReadInteger("Geral", "falta", 7), 7);
  EXPECT_THROW(ini.ReadInteger("Geral", "ruim", 7), EConvertError);

  const std::pair<const char*, bool> bools[] = {{"b1", true},  {"b2", false}, {"b3", false},
                                                {"b4", false}, {"b5", false}};
  for (const auto& [chave, esperado] : bools) {
    EXPECT_EQ(ini.ReadBool("Geral", chave, true), esperado) << chave;
  }
  EXPECT_TRUE(ini.ReadBool("Geral", "falta", true));
  EXPECT_FALSE(ini.ReadBool("Geral", "falta", false));
}

// A text kept as bytes: two upper-case hexadecimal digits a byte, read back
// byte for byte; what is not such text reads as nothing.
TEST_F(IniTeste, FluxoBinarioEmHexadecimal) {
  Gravar("[Email]\r\nminusculas=4f6c61\r\nimpar=4F6\r\nletra=4G\r\n");
  {
    TIni ini(Arq());
    GravarFluxoBinario(ini, "Email", "Mensagem", QByteArray("Ol\xE1\r\nfim\x00\xFF", 10));
    GravarFluxoBinario(ini, "Email", "Vazia", QByteArray());
  }
  EXPECT_EQ(Conteudo(), QByteArray("[Email]\r\nminusculas=4f6c61\r\nimpar=4F6\r\nletra=4G\r\n"
                                   "Mensagem=4F6CE10D0A66696D00FF\r\nVazia=\r\n"));
  const TIni ini(Arq());
  EXPECT_EQ(LerFluxoBinario(ini, "email", "MENSAGEM"), QByteArray("Ol\xE1\r\nfim\x00\xFF", 10));
  EXPECT_EQ(LerFluxoBinario(ini, "Email", "minusculas"), QByteArray("Ola"));
  for (const char* chave : {"impar", "letra", "Vazia", "falta"})
    EXPECT_TRUE(LerFluxoBinario(ini, "Email", chave).isEmpty()) << chave;
}

TEST_F(IniTeste, ListasDeSecoesEChaves) {
  Gravar("[A]\r\nx=1\r\n\r\nY=2\r\nsolta\r\n[B]\r\nz=3\r\n[a]\r\nw=4\r\n");
  const TIni ini(Arq());
  EXPECT_EQ(ini.ReadSections(), QStringList({"A", "B", "a"}));
  EXPECT_EQ(ini.ReadSection("a"), QStringList({"x", "Y"}));  // first block only
  EXPECT_EQ(ini.ReadSection("A", true), QStringList({"x=1", "Y=2", "solta"}));
  EXPECT_EQ(ini.ReadSection("A", false, "ecLowerCase"), QStringList({"x", "y"}));
  EXPECT_TRUE(ini.ReadSection("Falta").isEmpty());
}

TEST_F(IniTeste, ChaveRepetidaRespondeAPrimeiraEDepoisASeguinte) {
  Gravar("[A]\r\nx=1\r\n[B]\r\n[A]\r\nx=2\r\n");
  TIni ini(Arq());
  EXPECT_EQ(ini.ReadString("A", "x"), "1");
  ini.WriteString("a", "X", "");
  EXPECT_EQ(ini.ReadString("A", "x"), "2");
  ini.WriteString("A", "x", "3");
  EXPECT_EQ(ini.ReadString("A", "x"), "3");
  ini.Gravar();
  EXPECT_EQ(Conteudo(), QByteArray("[A]\r\n[B]\r\n[A]\r\nx=3\r\n"));
}

TEST_F(IniTeste, ArquivoGrandeRespondeCadaChave) {
  QByteArray bytes;
  for (int s = 0; s < 300; ++s) {
    bytes += "[Tabela" + QByteArray::number(s) + ".campos]\r\n";
    for (int k = 0; k < 30; ++k) bytes += "Campo" + QByteArray::number(k) + "=" + QByteArray::number(s * 100 + k) + "\r\n";
  }
  Gravar(bytes);
  TIni ini(Arq());
  for (int s = 0; s < 300; s += 7)
    for (int k = 0; k < 30; k += 3)
      ASSERT_EQ(ini.ReadInteger(QString("TABELA%1.Campos").arg(s), QString("campo%1").arg(k), -1), s * 100 + k);
  ini.WriteString("tabela5.campos", "novo", "1");
  EXPECT_EQ(ini.ReadSection("Tabela5.campos").last(), "novo");
  EXPECT_EQ(ini.ReadSection("Tabela6.campos").first(), "Campo0");
}

TEST_F(IniTeste, MaisDe65535LinhasSaoLidasEGravadas) {
  QByteArray bytes = "[A]\r\n";
  for (int k = 0; k < 70000; ++k) bytes += "k" + QByteArray::number(k) + "=" + QByteArray::number(k) + "\r\n";
  Gravar(bytes);
  {
    TIni ini(Arq());
    EXPECT_EQ(ini.ReadInteger("A", "k69999", -1), 69999);
    ini.WriteString("A", "fim", "1");
  }
  EXPECT_EQ(Conteudo(), bytes + "fim=1\r\n");
}

TEST_F(IniTeste, DuasInstanciasNaoSeVeemEAUltimaLiberadaVence) {
  Gravar("[A]\r\nx=0\r\n");
  {
    TIni primeira(Arq());
    TIni segunda(Arq());
    primeira.WriteString("A", "x", "1");
    EXPECT_EQ(segunda.ReadString("A", "x"), "0");
    segunda.WriteString("A", "y", "2");
  }  // segunda is released first, then primeira
  EXPECT_EQ(Conteudo(), QByteArray("[A]\r\nx=1\r\n"));
}

TEST_F(IniTeste, ArquivoEmOutraCaixaELidoEGravadoNoMesmoArquivo) {
  EscreverBytes(pasta.Arquivo("ini/tabtst.ini"), "[A]\r\nx=1\r\n");
  {
    TIni ini("\\ini\\TabTst.ini");
    EXPECT_EQ(ini.ReadString("A", "x"), "1");
    ini.WriteString("A", "y", "2");
  }
  EXPECT_EQ(LerBytes(pasta.Arquivo("ini/tabtst.ini")), QByteArray("[A]\r\nx=1\r\ny=2\r\n"));
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("ini/TabTst.ini")));
}

TEST_F(IniTeste, LerEGravarValorIni) {
  Gravar("[A]\r\nx=1\r\n");
  EXPECT_EQ(LerValorIni(Arq(), "A", "x", "d"), "1");
  EXPECT_EQ(LerValorIni(Arq(), "A", "falta", "d"), "d");
  EXPECT_EQ(LerValorIni(Arq(), "", "x", "d"), "");
  GravarValorIni(Arq(), "A", "y", "2");
  EXPECT_EQ(Conteudo(), QByteArray("[A]\r\nx=1\r\ny=2\r\n"));
  EXPECT_THROW(GravarValorIni("\\naoexiste\\x.ini", "A", "y", "2"), EArquivo);
}

class IniFalhaTeste : public IniTeste {
protected:
  void SetUp() override {
    Pg.gNomeComputador = "PC1";
    Pg.Janelas = "|fMenPri";
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 3, 5), QTime(10, 11, 12)); });
    Relogio::DefinirDormir([this](int ms) {
      ++pausas;
      EXPECT_EQ(ms, 100);
    });
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    Relogio::DefinirDormir({});
    Pg.gNomeComputador.clear();
    Pg.Janelas.clear();
  }
  QStringList Log() const { return TPerfil("\\ini\\log.ini").ReadSectionValues("05/03/2024"); }
  int pausas = 0;
};

TEST_F(IniFalhaTeste, GravacaoExplicitaQueFalhaLevantaENaoRegistra) {
  TIni ini("\\naoexiste\\x.ini");
  ini.WriteString("A", "x", "1");
  EXPECT_THROW(ini.Gravar(), EArquivo);
}

TEST_F(IniFalhaTeste, GravacaoAutomaticaQueFalhaVaiParaOLog) {
  {
    TIni ini("\\naoexiste\\x.ini");
    ini.WriteString("A", "x", "1");
  }
  const QStringList log = Log();
  ASSERT_EQ(log.size(), 1);
  EXPECT_TRUE(log[0].startsWith("PC1-10:11:12=|fMenPri - Não foi possível gravar o arquivo ")) << log[0].toStdString();
  EXPECT_TRUE(log[0].contains("naoexiste/x.ini"));
}

TEST_F(IniFalhaTeste, ArquivoIlegivelTentaCemVezesENaoEGravado) {
  QDir(pasta.Caminho()).mkpath("ini/teste.ini");  // a folder where the file should be
  {
    TIni ini(Arq());
    EXPECT_EQ(pausas, 99);
    EXPECT_EQ(ini.ReadString("A", "x", "d"), "d");
    ini.EraseSection("A");
    ini.WriteString("A", "x", "1");
    EXPECT_THROW(ini.Gravar(), EArquivo);
    ini.WriteString("A", "y", "1");
  }
  EXPECT_TRUE(QFileInfo(Arq()).isDir());
  ASSERT_EQ(Log().size(), 1);
  EXPECT_TRUE(Log()[0].contains("não pôde ser lido"));
}


// A file that holds a secret is written readable by owner and group only,
// whatever its mode was; a plain write keeps the mode a file has.
TEST(ModoArquivoIni, RestritoSoDonoEGrupo) {
  PastaTeste pasta;
  const QString caminho = pasta.Arquivo("ini/contas.ini");
  const auto modo = [&] { return QFile::permissions(caminho) & (QFileDevice::ReadOther | QFileDevice::WriteOther |
                                                                 QFileDevice::ReadGroup | QFileDevice::WriteGroup); };
  GravarValorIni("\\ini\\contas.ini", "conta", "eSen", "x");
  ASSERT_TRUE(QFile::setPermissions(caminho, QFile::permissions(caminho) | QFileDevice::ReadOther));
  {
    TIni ini("\\ini\\contas.ini", ModoArquivo::Restrito);
    ini.WriteString("conta", "eSen", "segredo");
  }
  EXPECT_EQ(modo(), QFileDevice::ReadGroup);
  TPerfil("\\ini\\contas.ini").WriteString("conta", "eSmt", "smtp.exemplo");   // a plain writer afterwards
  EXPECT_EQ(modo(), QFileDevice::ReadGroup);
  TPerfil("\\ini\\novo.ini", ModoArquivo::Restrito).WriteString("a", "b", "c");
  EXPECT_EQ(QFile::permissions(pasta.Arquivo("ini/novo.ini")) & QFileDevice::ReadOther, 0);
}

}  // namespace
