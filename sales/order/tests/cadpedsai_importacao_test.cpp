// test-label: gui
// "Importar venda TS", "Etiquetas para Volumes" and "Romaneio" from the
// sales order form's menus, offscreen on a real database: the server's
// answer arrives while the form sleeps on the clock, and the label and
// delivery-load forms are fakes registered under their names.
#include <gtest/gtest.h>

#include <QAction>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <memory>

#include "business/gbd.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/cp1252.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"

namespace {
namespace falso {
// The volume labels: what the sale handed over.
class tRelEtiCar : public TForm {
public:
  explicit tRelEtiCar(QWidget* dono) : TForm(dono) {
    for (const char* nome : {"eCodIni", "eCodFin", "eRom"}) (new QLineEdit(this))->setObjectName(nome);
  }
  static inline QString recebido;
};

// The delivery-load report: the user types load "R2" and picks sale 12.
class trelRom : public TForm {
public:
  explicit trelRom(QWidget* dono) : TForm(dono) {
    (new QLineEdit(this))->setObjectName("eRom");
    tRom = new Tabela(this);
    tRom->setObjectName("tRom");
    tRom->SetConnection(Conexao);
    tRom->SetTableName("pedsai");
  }
  Tabela* tRom;
  static inline QString recebido;
};
}  // namespace falso

class ImportacaoVendaForm : public FormVendaTeste {
protected:
  void SetUp() override {
    FormVendaTeste::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulario<falso::tRelEtiCar>("tRelEtiCar");
    RegistrarFormulario<falso::trelRom>("trelRom");
    (*modulos)->Financeiro = true;
    UsaCreditoCliente = false;
    pastaAnterior = PastaImpressao;
    PastaImpressao = pasta->Arquivo("impressao");
    QDir().mkpath(PastaImpressao);
    Exec("alter table cliente alter column cod drop default");
    Exec("alter table mercador alter column cod drop default");
    Exec("alter table cidade alter column cod drop default");
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven) values (7, '200', 'Meia', 'UN', 10)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, bai, conrec, codtrodev, valdestro, "
         "notfisimp, rom, ordent) values (10, '2026-05-04', 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'R1', '01'), "
         "(11, '2026-05-04', 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'R2', '02'), "
         "(12, '2026-05-04', 1, 1, 1, 0, 0, 0, 0, 0, 0, 0, 'R2', '01')");
    Exec("select setval(pg_get_serial_sequence('pedsai', 'cod'), 20)");
    for (const char* d : {"CadPedSai.VisTotPed", "CadPedSai.ImpVenTerSer"}) MudarDireito(d, 1);
    ControlarAcesso = true;
    // The server answers at the third second.
    Relogio::DefinirDormir([this](int) {
      if (++sonos != 3) return;
      QFile prn(PastaImpressao + "/Req.prn");
      if (!prn.open(QIODevice::ReadOnly)) return;
      requisicao = prn.readAll();
      prn.close();
      prn.remove();
      QFile res(PastaImpressao + "/Req.res");
      ASSERT_TRUE(res.open(QIODevice::WriteOnly));
      for (const char* l : {"cidade=Cod=70\tCid=Lages\tUf=SC\t", "pais=Cod=1058\tPai=Brasil\t",
                            "CLIENTE=Cod=500\tRaz=Loja Serrana\t", "PEDSAI=ValBru=20\tValLiq=20\tCodVen=1\t",
                            "ITEPEDSA=codmer=7\tQuaVen=2\tValVen=10\t"})
        res.write(Cp1252::CodificarSubstituindo(l) + "\r\n");
    });
  }
  void TearDown() override {
    Relogio::DefinirDormir({});
    PastaImpressao = pastaAnterior;
    FormVendaTeste::TearDown();
  }
  void Digitar(const QString& codigos, int resposta = mrOk) {
    dialogos.EsperarModal("fFat2", [codigos, resposta](QWidget& w) {
      w.findChild<QLineEdit*>("Edit9")->setText(codigos);
      return resposta;
    });
  }

  QString pastaAnterior;
  QByteArray requisicao;
  int sonos = 0;
};

TEST_F(ImportacaoVendaForm, ImportaAVendaDoServidorEMostraAUltima) {
  auto f = Abrir(10);
  Digitar(" 31 ");
  dialogos.EsperarMensagem("Venda importada com sucesso.", 1);
  f->Importarvenda1->trigger();
  EXPECT_EQ(requisicao, QByteArray("31"));
  EXPECT_EQ(sonos, 3);
  EXPECT_EQ(Texto("select count(*) from pedsai where codcli = 500 and valbru = 20 and vencon = 1"), "1");
  EXPECT_EQ(f->p->FieldByName("codcli")->AsInteger(), 500);
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.res"));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ImportacaoVendaForm, CodigosQueNaoSaoNumerosNaoVaoAoServidor) {
  auto f = Abrir(10);
  Digitar("31; drop table pedsai");
  dialogos.EsperarMensagem("Informe os códigos das vendas separados por vírgula", 1);
  f->Importarvenda1->trigger();
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
  EXPECT_EQ(sonos, 0);
}

TEST_F(ImportacaoVendaForm, SemDireitoOuSemPastaDeImpressaoNaoImporta) {
  auto f = Abrir(10);
  MudarDireito("CadPedSai.ImpVenTerSer", 0);
  dialogos.EsperarMensagem("Não pode importar. Certifique-se de que está no sistema correto.", 1);
  f->Importarvenda1->trigger();
  MudarDireito("CadPedSai.ImpVenTerSer", 1);
  QDir(PastaImpressao).removeRecursively();
  dialogos.EsperarMensagem("Para utilizar essa opção é necessário criar uma pasta de impressão no caminho", 1);
  f->Importarvenda1->trigger();
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_EQ(sonos, 0);
}

TEST_F(ImportacaoVendaForm, ServidorMudoRetiraARequisicao) {
  Relogio::DefinirDormir([this](int) { ++sonos; });
  auto f = Abrir(10);
  Digitar("31,32");
  dialogos.EsperarMensagem("O servidor não retornou resposta. Verificar:", 1);
  f->Importarvenda1->trigger();
  EXPECT_EQ(sonos, 90);
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
  EXPECT_EQ(Texto("select count(*) from pedsai"), "3");
}

TEST_F(ImportacaoVendaForm, EtiquetasParaVolumesRecebemAVenda) {
  auto f = Abrir(11);
  ASSERT_TRUE(f->EtiquetasVolumes1->isVisible());
  dialogos.EsperarModal("", [](QWidget& w) {
    falso::tRelEtiCar::recebido = QString("%1 %2 %3 %4")
                                      .arg(w.property("TipMov").toInt())
                                      .arg(w.findChild<QLineEdit*>("eCodIni")->text(), w.findChild<QLineEdit*>("eCodFin")->text(),
                                           w.findChild<QLineEdit*>("eRom")->text().trimmed());
    return int(mrOk);
  });
  f->EtiquetasVolumes1->trigger();
  EXPECT_EQ(falso::tRelEtiCar::recebido, "2 11 11 R2");
}

TEST_F(ImportacaoVendaForm, RomaneioConfirmadoRestringeACargaEmOrdemDeEntrega) {
  auto f = Abrir(10);
  dialogos.EsperarModal("", [](QWidget& w) {
    auto& rom = static_cast<falso::trelRom&>(w);
    falso::trelRom::recebido = QString("%1 %2").arg(w.property("CodPedSaiSel").toInt()).arg(w.findChild<QLineEdit*>("eRom")->text().trimmed());
    w.findChild<QLineEdit*>("eRom")->setText("R2");
    rom.tRom->Open();
    rom.tRom->Locate("cod", 11);
    return int(mrOk);
  });
  f->Romaneio1->trigger();
  EXPECT_EQ(falso::trelRom::recebido, "10 R1");
  EXPECT_EQ(f->p->FieldByName("cod")->AsInteger(), 11);
  QStringList vendas;
  for (f->p->First(); !f->p->Eof(); f->p->Next()) vendas << f->p->FieldByName("cod")->AsString();
  EXPECT_EQ(vendas.join(","), "12,11");
}

TEST_F(ImportacaoVendaForm, RomaneioCanceladoDeixaAsVendas) {
  auto f = Abrir(10);
  dialogos.EsperarModal("", [](QWidget& w) {
    w.findChild<QLineEdit*>("eRom")->setText("R2");
    return int(mrCancel);
  });
  f->Romaneio1->trigger();
  EXPECT_EQ(f->p->FieldByName("cod")->AsInteger(), 10);
  EXPECT_EQ(f->p->RecordCount(), 3);
}

}  // namespace
