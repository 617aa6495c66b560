// test-label: db
// The customer's text sheet from the register's menu, on the
// workstation's matrix printer with the codes of its driver: the fixed
// layout, the empty second line of a customer whose trade name is the
// name, the left margin and the second page in large bold type.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>

#include "foundation/db/dataset.h"
#include "foundation/geral/banco.h"
#include "foundation/relogio.h"
#include "masterdata/parties/cadcligen.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "testsupport/impressao_falsa.h"
#include "testsupport/saida_gravada.h"

namespace {

class FichaTextoTeste : public BancoParceiros {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    impressao.Adicionar("Matricial on LPT1:", "Epson FX");
    impressao.Adicionar("Epson", "Epson LX-300");
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 12, 13), QTime(9, 5)); });
    Escrever("ini/ComImp.ini",
             "[Epson LX-300]\r\nComandoExemplo=27,87,49\r\nliga.ReIniImp=27,64\r\nliga.Negrito=27,69\r\n"
             "desl.Negrito=27,70\r\nliga.tamanhoDuplo=27,87,49\r\ndesl.TamanhoDuplo=27,87,48\r\n");
    Escrever("ini/config.ini", "[Individuais." + RetornaNomeComputador() + ".ImpFicCli]\r\nrgSai=1\r\neImpMat=1\r\nesq=2\r\n");
    Exec("insert into cidade (cod, cid, uf) values (3, 'Florianópolis', 'SC')");
    Exec("insert into cliente (cod, raz, fan, cgc, ins, datnas, rua, bai, codcid, cep, fon, temmor, valalu, emp, fun, ren, "
         "pai, mae, con, infcom1, infcom4, spc, codcli, cli, ativo) values "
         "(7, 'Maria da Silva', 'Maria da Silva', '111.444.777-35', '1234567', '1980-05-17', 'Rua A, 10', "
         "'Bairro das Flores Altas', 3, '88000000', '48 3222-1111', '5 anos', 800, 'Padaria Sol', 'Caixa', 2100.5, "
         "'José', 'Ana', 'João', 'Loja X', 'Banco Y', 'nada consta', 2, 'Pedro', 1)");
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    BancoParceiros::TearDown();
  }
  void Escrever(const QString& relativo, const QString& texto) {
    QFile f(pasta->Arquivo(relativo));
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(texto.toUtf8());
  }

  ImpressaoFalsa impressao;
};

TEST_F(FichaTextoTeste, FichaNaImpressoraMatricial) {
  tcadCliGen f;
  ASSERT_TRUE(f.p->Locate("cod", 7));
  EXPECT_FALSE(f.ImprimirFicha1->isVisible());
  EXPECT_EQ(f.ImprimirFicha1->shortcut(), QKeySequence("Ctrl+P"));
  f.ImprimirFicha1->trigger();
  ASSERT_EQ(impressao.Enviados().size(), 1u);
  EXPECT_EQ(impressao.Enviados()[0].impressora, "Epson");
  CompararComDourado(impressao.Enviados()[0].dados, "masterdata/parties/tests/dados/ficha_texto.txt");
}

}  // namespace
