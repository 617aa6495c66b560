// test-label: db
// The reference files that a user's start loads through the corrective
// routines: CIDADE.txt always, NcmNbs.txt with the NotaFiscal module; a
// second start with the same files changes nothing, and a load that fails
// is shown without stopping the start-up.
#include <QFile>
#include <gtest/gtest.h>

#include "foundation/db/tests/qstring_gtest.h"
#include "shell/tests/janela_programa.h"
#include "testsupport/dialogos_roteiro.h"

namespace {
class TabelasReferenciaInicio : public JanelaPrograma {
protected:
  void Escrever(const QString& nome, const QByteArray& conteudo) {
    QFile f(pasta.Arquivo(nome));
    ASSERT_TRUE(f.open(nome.endsWith(".ini") ? QIODevice::Append : QIODevice::WriteOnly));
    f.write(conteudo);
  }
  void Arquivos() {
    Escrever("CIDADE.txt", "S\xe3o Paulo|SP|3550308|1058\r\nAsuncion|EX|9999999|5860\r\n");
    Escrever("NcmNbs.txt", "codigo;ex;tipo;descricao;aliqnac;aliqimp;24.1.A\r\n01012100;;0;Cavalos;13.45;20.18\r\n");
  }
  QString Versoes() {
    return Texto("select coalesce(string_agg(xmin::text, ',' order by cod), '') from cidade") + ";" +
           Texto("select coalesce(string_agg(xmin::text, ',' order by cod), '') from ncmnbs");
  }
};

TEST_F(TabelasReferenciaInicio, InicioCarregaOsArquivosEASegundaVezNadaMuda) {
  loginsAceitos = 2;
  Arquivos();
  ASSERT_TRUE(Iniciar());
  EXPECT_EQ(Texto("select string_agg(rtrim(cid) || '/' || codibg, ',' order by cod) from cidade "
                  "where cid in ('São Paulo', 'Asuncion')"),
            "São Paulo/3550308,Asuncion/9999999");
  EXPECT_EQ(Texto("select rtrim(cod) || '=' || des from ncmnbs"), "0101.21.00=Cavalos");
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("CIDADE.txt")));
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("NcmNbs.txt")));
  const QString antes = Versoes();

  Encerrar();
  Arquivos();
  ASSERT_TRUE(Iniciar());
  EXPECT_EQ(Versoes(), antes);
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("CIDADE.txt")));
  EXPECT_FALSE(QFile::exists(pasta.Arquivo("NcmNbs.txt")));
}

TEST_F(TabelasReferenciaInicio, SemNotaFiscalATabelaNcmNaoEhTocada) {
  Escrever("ini/config.ini", "[Instalacao.0]\r\nNotaFiscal=0\r\n");
  Arquivos();
  ASSERT_TRUE(Iniciar());
  EXPECT_EQ(Contar("select count(*) from cidade where cid in ('São Paulo', 'Asuncion')"), 2);
  EXPECT_EQ(Contar("select count(*) from ncmnbs"), 0);
  EXPECT_TRUE(QFile::exists(pasta.Arquivo("NcmNbs.txt")));
}

TEST_F(TabelasReferenciaInicio, CargaQueFalhaEhMostradaEOInicioContinua) {
  Escrever("NcmNbs.txt", "codigo;ex;tipo;descricao;aliqnac;aliqimp;24.1.A\r\n01012100;;0;Cavalos;treze;20\r\n");
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("", 1);
  EXPECT_TRUE(Iniciar());
  EXPECT_EQ(Contar("select count(*) from ncmnbs"), 0);
  EXPECT_TRUE(QFile::exists(pasta.Arquivo("NcmNbs.txt")));
}
}  // namespace
