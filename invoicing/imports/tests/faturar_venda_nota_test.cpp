// test-label: gui
// "Faturar" of the sales order form as a person uses it, with the real
// nota fiscal form behind it: the request goes to a monitor of the test,
// whose answer becomes a note linked to the sale, and the sale is marked
// invoiced.
#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QLineEdit>
#include <memory>

#include "foundation/db/dataset.h"
#include "invoicing/form/cadnotfis.h"
#include "invoicing/imports/tests/faturar_venda_teste.h"

namespace {

class FaturarVendaNota : public FaturarVendaTeste {
protected:
  void SemearVenda() override {
    GravarAjustesNFe("[Emitente]\r\nCnpj=11.222.333/0001-81\r\nUF=SP\r\nCidade=Campinas\r\n");
    Exec("insert into pais (cod, pai) values (1058, 'Brasil')");
    Exec("insert into cidade (cod, cid, uf, codpai) values (1, 'Campinas', 'SP', 1058)");
    Exec("insert into cliente (cod, raz, fan, ativo, blo, cgc, ins, rua, bai, cep, codcid) values "
         "(1, 'Ana Ltda', 'Ana', 1, 0, '11.222.333/0001-81', '123', 'Rua A', 'Centro', '13000-000', 1)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven) values (7, '200', 'Meia', 'UN', 10)");
    Exec("insert into cfo (cfo, desnotfis, tipmovfis) values ('5102', 'Venda', 0)");
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (40, 10, 7, 10, 10, 0)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, "
         "conrec, codtrodev, valdestro, notfisimp, codpedsairec) values "
         "(10, '2026-05-04', 1, 1, 1, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0)");
    // The monitor answers from this database: the sale by codes.
    resposta = "Cidade=\r\nPais=\r\nCliente=Cod=1\r\nPedSai=ValBru=100\tValLiq=100\t\r\nMercador=Cod=7\r\n"
               "ItePedSa=CodMer=7\tQuaVen=10\tValVen=10\t\r\n";
  }
};

TEST_F(FaturarVendaNota, FaturarFazANotaDaVenda) {
  auto f = Abrir(10);
  ASSERT_TRUE(f->Faturar1->isVisible());
  EsperarFaturarVenda(*f);
  QString mostrada;
  dialogos.EsperarModal("", [&mostrada](QWidget& w) {
    auto* nota = qobject_cast<FormNotaFiscal*>(&w);
    if (nota) mostrada = nota->p->FieldByName("RazSoc")->AsString() + "/" + nota->p->FieldByName("Cod")->AsString();
    return int(mrOk);
  });
  f->Faturar1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  ASSERT_EQ(requisicoes.size(), 1);
  EXPECT_EQ(requisicoes.first(), "10");
  EXPECT_EQ(mostrada, "Ana Ltda/1");
  EXPECT_EQ(Texto("select count(*) from notfis"), "1");
  EXPECT_EQ(Texto("select razsoc || '/' || cfop || '/' || round(valbru, 2) || '/' || natope from notfis"),
            "Ana Ltda/5102/100.00/Venda de mercadoria");
  EXPECT_EQ(Texto("select count(*) from itenotfi where codmer = 7 and qua = 10"), "1");
  EXPECT_EQ(Texto("select codmov from notfismov where codtipmov = 2"), "10");
  EXPECT_EQ(Texto("select notfisimp from pedsai where cod = 10"), "1");
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.res"));
}

}  // namespace
