// test-label: gui
// "Importar venda TS", "Etiquetas para Volumes" and "Romaneio" from the
// sales order form's menus, offscreen on a real database: the server's
// answer arrives while the form sleeps on the clock, and the label and
// delivery-load forms are fakes registered under their names.  The newer
// form imports one code, whose trailing comma writes line 4's values.
#include <gtest/gtest.h>

#include <QAction>
#include <QComboBox>
#include <QLabel>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <functional>
#include <memory>

#include "business/gbd.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/tests/form_venda_teste.h"
#include "sales/order/tests/servidor_caixa_falso.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/cadpedsainew.h"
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
      ResponderComoServidorCaixa(PastaImpressao, resposta, requisicao);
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

  QString VendasImportadas() {
    return Texto("select coalesce(string_agg(valbru::float8 || '/' || valliq::float8 || '/' || valdes::float8 || '/' ||"
                 " vencon, ' '), '') from pedsai where codcli = 500");
  }

  QString pastaAnterior;
  QByteArray requisicao;
  int sonos = 0;
  QStringList resposta{"cidade=Cod=70\tCid=Lages\tUf=SC\t", "pais=Cod=1058\tPai=Brasil\t",
                       "CLIENTE=Cod=500\tRaz=Loja Serrana\t", "PEDSAI=ValBru=20\tValLiq=20\tCodVen=1\t",
                       "ITEPEDSA=codmer=7\tQuaVen=2\tValVen=10\t"};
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

// The newer form, one answer per case: the code typed with or without its
// trailing comma, and the answers the import refuses.
struct CasoImportacaoNova {
  const char* nome;
  const char* digitado;
  QStringList resposta;
  QStringList mensagens;   // in the order shown
  const char* venda;       // ValBru/ValLiq/ValDes/VenCon of the imported sale, "" none
};

const QStringList kPartesNova{"cidade=Cod=70\tCid=Lages\tUf=SC\t", "pais=Cod=1058\tPai=Brasil\t",
                              "CLIENTE=Cod=500\tRaz=Loja Serrana\t"};
const QString kVenda25 = "PEDSAI=ValBru=25\tValLiq=25\tCodVen=1\t";
const QString kItens30 = "ITEPEDSA=codmer=7\tQuaVen=3\tValVen=10\t";

TEST_F(ImportacaoVendaForm, VendaNovaLeOCodigoComESemVirgulaFinal) {
  const CasoImportacaoNova casos[] = {
      {"virgula grava a linha 4", "31,", kPartesNova + QStringList{kVenda25, kItens30},
       {"Valor bruto da venda não bate com valor bruto dos itens"}, ""},
      {"sem virgula bruto dos itens", " 31 ", kPartesNova + QStringList{kVenda25, kItens30},
       {"Venda importada com sucesso."}, "30/25/5/1"},
      {"primeira linha vazia", "31", QStringList{"", "pais=Cod=1058\tPai=Brasil\t"},
       {"A venda digitada não foi encontrada no servidor."}, ""},
      {"sem pais", "31", QStringList{"cidade=Cod=70\tCid=Lages\tUf=SC\t", "pais=Pai=Brasil\t"},
       {"O código do país não foi informado."}, ""},
      {"produto desconhecido", "31", kPartesNova + QStringList{kVenda25, "ITEPEDSA=codmer=77\tQuaVen=1\tValVen=25\t"},
       {"Venda não gerada"}, ""},
  };
  for (const CasoImportacaoNova& c : casos) {
    SCOPED_TRACE(c.nome);
    Exec("delete from itepedsa where codped in (select cod from pedsai where codcli = 500)");
    Exec("delete from pedsai where codcli = 500");
    resposta = c.resposta;
    sonos = 0;
    requisicao.clear();
    NaVendaNova(10, [&](tcadPedSaiNew& f) {
      Digitar(c.digitado);
      for (const QString& m : c.mensagens) dialogos.EsperarMensagem(m, 1);
      f.Importarvenda1->trigger();
    });
    EXPECT_EQ(dialogos.Pendentes(), 0u);
    EXPECT_EQ(requisicao, QByteArray("31"));
    EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.res"));
    EXPECT_EQ(VendasImportadas(), c.venda);
  }
}

TEST_F(ImportacaoVendaForm, VendaNovaRecusaListaEMostraTipoDoMovimento) {
  NaVendaNova(10, [&](tcadPedSaiNew& f) {
    bool tipoDesligado = false;
    dialogos.EsperarModal("fFat2", [&](QWidget& w) {
      auto* tipo = w.findChild<QComboBox*>("cbTipMovImp");
      tipoDesligado = tipo && !tipo->isEnabled();
      w.findChild<QLineEdit*>("Edit9")->setText("31,32");
      return int(mrOk);
    });
    dialogos.EsperarMensagem("Informe o código da venda", 1);
    f.Importarvenda1->trigger();
    EXPECT_TRUE(tipoDesligado);
    EXPECT_TRUE(f.impSai);
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  EXPECT_FALSE(QFile::exists(PastaImpressao + "/Req.prn"));
  EXPECT_EQ(sonos, 0);
}

}  // namespace
