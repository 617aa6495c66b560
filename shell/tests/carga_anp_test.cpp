// test-label: db
// The fuel codes of the petroleum agency from \CodAnp.txt: new codes added
// with their trimmed description, codes already there kept, lines without a
// code reported, the file kept.
#include <QFile>
#include <gtest/gtest.h>

#include "foundation/db/conexao.h"
#include "foundation/db/tests/qstring_gtest.h"
#include "shell/tabelas_referencia.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/pasta_teste.h"

namespace {
class CargaAnpTeste : public BancoTeste {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    // Declared by the corrective routines before the load.
    conexao->ExecSQL("create table if not exists agenacpet (cod integer primary key, des character(60), ativo integer)");
  }
  QString Codigos() {
    return Texto("select string_agg(cod || '=' || rtrim(des) || '/' || coalesce(ativo::text, '-'), ';' order by cod) "
                 "from agenacpet");
  }

  PastaTeste pasta_;
};

TEST_F(CargaAnpTeste, CodigosNovosEntramOsGravadosFicam) {
  conexao->ExecSQL("insert into agenacpet (cod, des) values (320101001, 'Minha gasolina')");
  const QByteArray longa(70, 'X');
  QFile f(pasta_.Arquivo("CodAnp.txt"));
  ASSERT_TRUE(f.open(QIODevice::WriteOnly));
  f.write("320101001;GASOLINA C COMUM\r\n"
          "\r\n"
          "820101001;  \xd3LEO DIESEL B S10  \r\n"
          ";SEM C\xd3""DIGO\r\n"
          "ABC;N\xc3O \xc9 N\xdaMERO\r\n"
          "910101001;" + longa + "\r\n");
  f.close();
  DialogosRoteiro dialogos;
  dialogos.EsperarMensagem("O código da ANP não foi informado no arquivo.", 1)
      .EsperarMensagem("O código da ANP não foi informado no arquivo.", 1);
  ImportarCodigosAnp();
  EXPECT_EQ(Codigos(), "320101001=Minha gasolina/-;820101001=ÓLEO DIESEL B S10/1;910101001=" +
                           QString(60, 'X') + "/1");
  ASSERT_EQ(dialogos.Pedidos().size(), 2u);
  EXPECT_EQ(dialogos.Pedidos()[0].titulo, "Erro na importação dos códigos da ANP");
  EXPECT_EQ(dialogos.Pedidos()[0].texto,
            "O código da ANP não foi informado no arquivo. Entre em contato com o suporte da Zelkor.");
  EXPECT_TRUE(f.exists());
}

TEST_F(CargaAnpTeste, SemArquivoNemEnderecoNadaEntra) {
  ImportarCodigosAnp();
  EXPECT_EQ(Contar("select count(*) from agenacpet"), 0);
}
}  // namespace
