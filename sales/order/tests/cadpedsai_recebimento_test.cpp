// test-label: gui
// The sales order form's receipt, reversal, invoiced mark and exchange
// commands as a person uses them, offscreen on a real database, with the
// forms of other subsystems faked and registered under their names.
#include <gtest/gtest.h>

#include <QAction>
#include <QTableWidget>
#include <memory>

#include "business/gbd.h"
#include "business/vendas_exportadas.h"
#include "foundation/db/dataset.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/form.h"
#include "foundation/ui/registro.h"
#include "masterdata/parties/tests/banco_parceiros.h"
#include "sales/order/cadpedsai.h"
#include "sales/order/formularios_troca.h"
#include "sales/order/itementry/registro.h"
#include "sales/order/nota_fiscal_venda.h"
#include "sales/order/registro.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/modulos_teste.h"

namespace {
namespace falso {
// The document reading dialog: the customer's exchange 7 is chosen.
class tMovLeiPedSai : public TForm, public LeituraDocumentoVenda {
public:
  explicit tMovLeiPedSai(QWidget* dono) : TForm(dono) {}
  void Preparar(int tip, bool, int codCli, int) override { pedido = QString("%1/%2").arg(tip).arg(codCli); }
  bool MostrarModal() override { return true; }
  int Documento() const override { return 7; }
  static inline QString pedido;
};

// A nota fiscal form that never gets as far as a note.
class tCadNotFisNew : public TForm, public NotaFiscalVenda {
public:
  explicit tCadNotFisNew(QWidget* dono) : TForm(dono) {}
  void DefinirFaturamento(bool, const QString&, const QString&) override {}
  int ImportarVendaTxt(const QString&, const QString&, const QString&, const QString&, const QString&,
                       const QString&) override {
    return 0;
  }
  void VerificarCFO() override {}
  void FormShow() override {}
  QString CidUltimaNota() const override { return {}; }
  void AlterarUltimaNota(const QString&, const QString&, const QString&) override {}
  void DefinirPerguntarImpressao(bool) override {}
  bool EnviarNota(bool) override { return false; }
  void ExcluirUltimaNota() override {}
  void MostrarUltimaNota() override {}
};
}  // namespace falso

class ComandosVendaForm : public BancoParceiros {
protected:
  void SetUp() override {
    BancoParceiros::SetUp();
    if (HasFatalFailure()) return;
    RegistrarFormulariosEntradaItens();
    RegistrarFormulariosVenda();
    RegistrarFormulario<falso::tMovLeiPedSai>("tMovLeiPedSai");
    RegistrarFormulario<falso::tCadNotFisNew>("tCadNotFisNew");
    modulos = std::make_unique<ModulosTeste>();
    (*modulos)->Vendas = true;
    (*modulos)->Financeiro = true;
    (*modulos)->NotaFiscal = true;
    CodEstoqueAtual = 3;
    UsarGBD = false;
    UsaCreditoCliente = false;
    CategoriaAtual = 0;
    EsquecerVendasExportadasLiberadas();
    Pg.gCodVendedor = "1";
    Exec("insert into cliente (cod, raz, fan, ativo, blo) values (1, 'Ana Ltda', 'Ana', 1, 0)");
    Exec("insert into mercador (cod, codbar, mer, uni, valven, codsubsecmer) values (7, '200', 'Meia', 'UN', 10, 1), "
         "(8, '300', 'Luva', 'UN', 5, 1)");
    Exec("insert into iteest (codest, codmer, estest, estatu) values (3, 7, 50, 50), (3, 8, 50, 50)");
    Exec("insert into itepedsa (cod, codped, codmer, quaven, valven, porcom) values (40, 10, 7, 10, 10, 0), "
         "(41, 11, 7, 10, 10, 0)");
    Exec("insert into pedsai (cod, dat, codcli, codven, codcat, valbru, valliq, valcom, pordesvis, bai, codcom, "
         "conrec, codtrodev, valdestro, notfisimp, codpedsairec) values "
         "(10, '2026-05-04', 1, 1, 1, 100, 100, 0, 0, 0, 0, 0, 0, 0, 0, 0), "
         "(11, '2026-05-04', 1, 1, 1, 100, 100, 0, 0, 1, 0, 0, 0, 0, 0, 0)");
    Exec("insert into trodev (cod, dat, codcli, codpedsai, valliq) values (7, '2026-05-03', 1, 0, 15)");
    Exec("insert into itetrode (codtrodev, codmer, qua, val) values (7, 8, 3, 5)");
    SemearCatalogoPermissoes(LinhasPermissao());
    for (const char* d : {"CadPedSai.VisTotPed", "CadPedSai.VisConPag", "CadPedSai.EstVen", "CadPedSai.AltVenExp",
                          "CadPedSai.GerNovDocFis", "CadNotFis"})
      MudarDireito(d, 1);
    ControlarAcesso = true;
  }
  void TearDown() override {
    modulos.reset();
    CodEstoqueAtual = 0;
    EsquecerVendasExportadasLiberadas();
    BancoParceiros::TearDown();
  }
  void MudarDireito(const QString& chave, int valor) {
    conexao->ExecSQL("update cadastro set valdef = $2 where lower(cad) = lower($1)", {chave, valor});
    LiberarConsultasPermissao();
  }
  std::unique_ptr<tcadPedSai> Abrir(int cod) {
    auto f = std::make_unique<tcadPedSai>();
    f->p->Locate("cod", cod);
    f->dspDataChange();
    return f;
  }
  int Contar(const QString& sql) { return Texto(sql).toInt(); }

  std::unique_ptr<ModulosTeste> modulos;
  DialogosRoteiro dialogos;
};

TEST_F(ComandosVendaForm, EstornoDeVendaExportadaLiberaSoEla) {
  Exec("update pedsai set exportou = 1");
  auto f = Abrir(11);
  dialogos.EsperarMensagem("Venda já exportada", 1);
  f->EstornaraVenda1->trigger();
  EXPECT_EQ(dialogos.Pedidos().at(0).titulo, "Não pode Alterar");
  EXPECT_EQ(Contar("select bai from pedsai where cod = 11"), 1);

  TIni("\\ini\\config.ini").WriteString("Instalacao." + QString::number(EmpresaAtual), "AlterarVendaExportada", "1");
  dialogos.EsperarMensagem("Essa estorno fará com que as informações da Fábrica", 1);
  f->EstornaraVenda1->trigger();
  EXPECT_EQ(Contar("select bai from pedsai where cod = 11"), 0);
  EXPECT_EQ(Contar("select count(*) from log where ope = 'Estorno' and obs like 'Venda já exportada%'"), 1);
  EXPECT_TRUE(VendaExportadaLiberada(11));
  EXPECT_FALSE(VendaExportadaLiberada(10));
  EXPECT_EQ(dialogos.Pendentes(), 0u);
}

TEST_F(ComandosVendaForm, MarcaDeDocumentoFiscal) {
  auto f = Abrir(10);
  dialogos.EsperarMensagem("Agora a venda foi setada como documento fiscal gerado", 1);
  f->DocFiscalJaImpresso1->trigger();
  dialogos.EsperarMensagem("Venda já faturada", 1);
  f->Faturar1->trigger();
  EXPECT_EQ(dialogos.Pedidos().at(1).titulo, "Não pode Faturar");
  Exec("insert into notfismov (codtipmov, codmov, cnotfis) values (2, 10, 5)");
  dialogos.EsperarMensagem("Agora a venda foi liberada para gerar novo documento fiscal", 1);
  f->GerarNovoDocumentoFiscal1->trigger();
  EXPECT_EQ(Contar("select notfisimp from pedsai where cod = 10"), 0);
  EXPECT_EQ(Contar("select count(*) from notfismov"), 0);
}

TEST_F(ComandosVendaForm, CarregarERemoverTroca) {
  auto f = Abrir(10);
  ASSERT_TRUE(f->CarregarTroca1->isVisible());
  f->CarregarTroca1->trigger();
  EXPECT_EQ(falso::tMovLeiPedSai::pedido, "8/1");
  EXPECT_EQ(Texto("select codtrodev || '/' || valdestro::float8 || '/' || valliq::float8 from pedsai where cod = 10"),
            "7/15/85");
  ASSERT_EQ(f->sgIteTroDev->rowCount(), 1);
  EXPECT_EQ(f->sgIteTroDev->item(0, 3)->text(), "300");
  dialogos.EsperarMensagem("Venda já tem troca", 1);
  f->CarregarTroca1->trigger();
  dialogos.EsperarMensagem("Deseja remover a troca?", 1);
  f->RemoverTroca1->trigger();
  EXPECT_EQ(Texto("select codtrodev || '/' || valliq::float8 from pedsai where cod = 10"), "0/100");
  EXPECT_EQ(f->sgIteTroDev->rowCount(), 0);
  EXPECT_EQ(Texto("select estest::float8 from iteest where codest = 3 and codmer = 8"), "47");
}

}  // namespace
