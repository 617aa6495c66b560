// test-label: gui
// "Leitura de Pedido de Saída (venda)" as its callers use it, offscreen on a
// real database: created by its registered name, the caller's fields set,
// shown modally; the user types a code and sees the party, date, value and
// the warning line, and "&Confirmar" only for a document the caller may
// take.  "Nova Troca" reuses the customer's exchange of today or opens a new
// one in the exchange register.
#include <gtest/gtest.h>

#include <QLabel>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QtTest/QTest>
#include <functional>
#include <utility>

#include "foundation/db/dataset.h"
#include "foundation/geral/criar_formulario.h"
#include "foundation/relogio.h"
#include "sales/documents/cadtrodev.h"
#include "sales/documents/movleipedsai.h"
#include "sales/documents/tests/form_pedido_teste.h"

namespace {

struct LidoLeitura {
  QString fan, dat, val, aviso;
  bool confirmar = false;
  bool valorVisivel = false;
  int documento = 0;
};

class LeituraDocumento : public FormDocumentoBase {
protected:
  void SetUp() override {
    FormDocumentoBase::SetUp();
    if (HasFatalFailure()) return;
    Relogio::DefinirAgora([] { return QDateTime(QDate(2026, 5, 4), QTime(10, 0)); });
    ExecutarVariosPedido(*conexao,
        "insert into pedsai (cod, dat, codcli, valliq, notfisimp, conrec, vencon) values "
        "(20, '2026-05-02', 1, 1234.5, 0, 0, 1), (21, '2026-05-02', 1, 1, 1, 0, 1), (22, '2026-05-02', 1, 1, 0, 1, 1), "
        "(23, '2026-05-02', 1, 1, 0, 0, 0), (24, '2026-05-02', 1, 1, 1, 1, 1), (25, '2026-05-02', 1, 1, 1, 1, 0);"
        "insert into trodev (cod, dat, codcli, codven, valliq, codpedsai) values (30, '2026-05-01', 1, 1, 15, 0), "
        "(31, '2026-05-01', 1, 1, 15, 20);"
        "insert into forneced (cod, raz, fan) values (5, 'Fornecedor Cinco', 'FORN');"
        "insert into pedent (cod, codfor, dat, valbru) values (40, 5, '2026-04-30', 70);"
        "insert into ped (cod, dat, codcli, valbru) values (50, '2026-04-29', 1, 99);"
        "select setval(pg_get_serial_sequence('trodev', 'cod'), 40)");
  }
  // The dialog of the kind tip with the flags given; the user types codigo.
  LidoLeitura Ler(int tip, const QString& codigo, bool bloDocFis = false, bool bloConRec = false) {
    QPointer<tMovLeiPedSai> f;
    CriarFormulario(f);
    EXPECT_TRUE(f);
    LidoLeitura lido;
    if (!f) return lido;
    f->Tip = tip;
    f->BloDocFis = bloDocFis;
    f->BloConRec = bloConRec;
    dialogos.EsperarModal("MovLeiPedSai", [&](QWidget& w) {
      auto& d = static_cast<tMovLeiPedSai&>(w);
      QTest::keyClicks(d.eCodPed, codigo);
      lido = {d.lFan->text(), d.lDat->text(), d.lVal->text(), d.lAvi->text(), d.bCon->isEnabled(),
              d.lVal->isVisibleTo(&d)};
      if (!d.bCon->isEnabled()) return int(mrCancel);
      d.bCon->click();
      return d.ModalResult();
    });
    if (f->ShowModal() == mrOk) lido.documento = f->Documento();
    delete f;
    return lido;
  }
};

struct CasoLeitura {
  const char* nome;
  int tip;
  const char* codigo;
  bool bloDocFis, bloConRec;
  const char* fan;
  const char* aviso;
  bool confirmar;
};

TEST_F(LeituraDocumento, CadaDocumentoMostraSuaParteEAceitaSoOQuePode) {
  const CasoLeitura casos[] = {
      {"venda livre", 2, "20", true, true, "UM", "", true},
      {"documento fiscal emitido", 2, "21", true, false, "UM", "  Doc. Fiscal já Impresso", false},
      {"documento fiscal sem a trava", 2, "21", false, true, "UM", "", true},
      {"receber gerado", 2, "22", false, true, "UM", "  Receber já gerada", false},
      {"as duas travas: fica a última", 2, "24", true, true, "UM", "  Receber já gerada", false},
      {"consignada sem travas", 2, "23", false, false, "UM", "  Pedido não consignado", false},
      {"consignada com as travas", 2, "25", true, true, "UM", "  Pedido não consignado", false},
      {"código que não existe", 2, "99", true, true, "", "", false},
      {"troca livre", 8, "30", false, false, "UM", "", true},
      {"troca já usada", 8, "31", false, false, "UM", "  Troca já utilizada", false},
      {"pedido do cliente", 10, "50", false, false, "UM", "", true},
      {"entrada de compra", 1, "40", false, false, "FORN", "", true},
  };
  for (const CasoLeitura& c : casos) {
    SCOPED_TRACE(c.nome);
    const LidoLeitura lido = Ler(c.tip, QString::fromUtf8(c.codigo), c.bloDocFis, c.bloConRec);
    EXPECT_EQ(lido.fan, QString::fromUtf8(c.fan));
    EXPECT_EQ(lido.aviso, QString::fromUtf8(c.aviso));
    EXPECT_EQ(lido.confirmar, c.confirmar);
    EXPECT_EQ(lido.documento, c.confirmar ? QString::fromUtf8(c.codigo).toInt() : 0);
    if (QString::fromUtf8(c.fan).isEmpty()) {
      EXPECT_TRUE(lido.dat.isEmpty() && lido.val.isEmpty());
    }
  }
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(LeituraDocumento, ValorEDataDoDocumentoEEntradaSemValor) {
  const LidoLeitura venda = Ler(2, "20");
  EXPECT_EQ(venda.dat, "02/05/2026");
  EXPECT_EQ(venda.val, "1.234,50");
  EXPECT_TRUE(venda.valorVisivel);
  EXPECT_EQ(Ler(10, "50").val, "99,00");
  const LidoLeitura entrada = Ler(1, "40");
  EXPECT_EQ(entrada.dat, "30/04/2026");
  EXPECT_FALSE(entrada.valorVisivel);
  EXPECT_TRUE(entrada.val.isEmpty());
}

// The sales form's way in: exchanges of the sale's customer and seller.
class NovaTrocaLeitura : public LeituraDocumento {
protected:
  // "Nova Troca" pressed; the code then in the edit and "&Confirmar".
  // dentro scripts what the button opens.
  std::pair<QString, bool> NovaTroca(const std::function<void()>& dentro) {
    QPointer<tMovLeiPedSai> f;
    CriarFormulario(f);
    std::pair<QString, bool> lido;
    if (!f) return lido;
    f->Preparar(8, false, 1, 7);
    dialogos.EsperarModal("MovLeiPedSai", [&](QWidget& w) {
      auto& d = static_cast<tMovLeiPedSai&>(w);
      EXPECT_TRUE(d.bNovTro->isVisibleTo(&d));
      d.bNovTro->click();
      lido = {d.eCodPed->text(), d.bCon->isEnabled()};
      return int(mrCancel);
    });
    dentro();
    f->ShowModal();
    delete f;
    return lido;
  }
};

TEST_F(NovaTrocaLeitura, TrocaDeHojeDoClienteEReaproveitada) {
  ExecutarVariosPedido(*conexao,
      "insert into config values ('CodCliDup', '99');"
      "insert into trodev (cod, dat, codcli, codven, valliq, codpedsai) values (32, '2026-05-04', 1, 1, 0, 0)");
  const auto [codigo, confirmar] =
      NovaTroca([this] { dialogos.EsperarMensagem("Já existe um movimento nesse dia para esse cliente", 2); });
  EXPECT_EQ(codigo, "32");
  EXPECT_TRUE(confirmar);
  EXPECT_EQ(Contar("select count(*) from trodev"), 3);
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(NovaTrocaLeitura, SemTrocaDeHojeAbreUmaNovaNoCadastroDeTrocas) {
  int aberta = 0;
  bool inserirItens = false;
  const auto [codigo, confirmar] = NovaTroca([&] {
    dialogos.EsperarModal("cadTroDev", [&](QWidget& w) {
      auto& t = static_cast<tcadTroDev&>(w);
      aberta = t.AbrirNoCodigo.toInt();
      inserirItens = t.vInsIteAbr;
      return int(mrOk);
    });
  });
  EXPECT_EQ(dialogos.Pendentes(), 0u);
  const int nova = Contar("select max(cod) from trodev");
  EXPECT_GT(nova, 31);
  EXPECT_EQ(aberta, nova);
  EXPECT_TRUE(inserirItens);
  EXPECT_EQ(codigo, QString::number(nova));
  EXPECT_TRUE(confirmar);
  EXPECT_EQ(Texto("select codcli || ':' || codven || ':' || dat from trodev where cod = " + QString::number(nova)),
            "1:7:2026-05-04");
}

}  // namespace
