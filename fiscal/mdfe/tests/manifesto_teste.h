#pragma once
// The MDF-e form as its tests open it: the main window with the rights of a
// fresh installation, a few cities, drivers and a vehicle (ManifestoForm),
// and a complete manifest with the issuer's settings (PreenchimentoManifesto).

#include <gtest/gtest.h>

#include <QAction>
#include <QFile>
#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMenu>
#include <QMenuBar>
#include <QTest>
#include <QToolButton>
#include <QPlainTextEdit>
#include <QPushButton>
#include <functional>
#include <tuple>

#include "business/chave_acesso.h"
#include "fiscal/mdfe/cmandocfisele.h"
#include "fiscal/mdfe/manifesto.h"
#include "fiscal/mdfe/preenchimento_mdfe.h"
#include "fiscal/registro.h"
#include "foundation/db/conexao.h"
#include "foundation/db/dataset.h"
#include "foundation/erros.h"
#include "foundation/geral/cadgen.h"
#include "foundation/geral/dicionario.h"
#include "foundation/geral/edit_find.h"
#include "foundation/geral/menu_tabelas.h"
#include "foundation/geral/registro_geral.h"
#include "foundation/geral/novonavi.h"
#include "foundation/geral/permissoes.h"
#include "foundation/ini/ini.h"
#include "foundation/relogio.h"
#include "foundation/sessao/sessao.h"
#include "foundation/ui/dbcombobox.h"
#include "foundation/ui/dbedit.h"
#include "foundation/ui/dbgrid.h"
#include "foundation/ui/registro.h"
#include "nfe/mdfe/mdfe_escritor.h"
#include "nfe/model/fuso_horario.h"
#include "shell/catalogo_permissoes.h"
#include "shell/chaves_permissao.h"
#include "shell/menu_principal.h"
#include "shell/tests/janela_despachante.h"
#include "testsupport/banco_teste.h"
#include "testsupport/dialogos_roteiro.h"
#include "testsupport/menu_teste.h"
#include "testsupport/pasta_teste.h"

namespace {

const QStringList kLinha = {"Faturamento", "Manifesto de Documentos Fiscais Eletrônico - MDF-e"};
const QString kFinalizado = QStringLiteral("Autorizado, Cancelado ou Encerrado");

// Curitiba and Londrina (PR), Joinville (SC); sellers 1..12 as drivers;
// vehicle 4; own NF-e 300 of 150.50.
class ManifestoForm : public BancoTeste, public JanelaDespachante {
protected:
  void SetUp() override {
    BancoTeste::SetUp();
    if (HasFatalFailure()) return;
    if (!FormularioRegistrado("tCadManDocFisEle")) RegistrarFormulariosFiscais();
    MontarJanela();
    CriarMenuPrincipal(janela);
    Pg.gCodUsuario = "5";
    SemearCatalogoPermissoes(LinhasPermissao());
    ControlarAcesso = true;
    LiberarConsultasPermissao();
    serieAnterior_ = gSerManDocFis;
    gSerManDocFis = "001";
    gModManDocFis = "58";
    cnpjAnterior_ = Pg.NFeCnpj;
    Pg.NFeCnpj = "12.345.678/0001-95";
    for (const char* comando :
         {"insert into cidade (cod, cid, uf, codibg, codpai) values (1, 'Curitiba', 'PR', 4106902, 1058),"
          " (2, 'Londrina', 'PR', 4113700, 1058), (3, 'Joinville', 'sc', 4209102, 1058)",
          "insert into vei (cod, vei, pla, tar, ren, codtipcar, codtiprod, codunifed, capqui, capmetcub, codtippro,"
          " regnactrarodcarpro, nompro, insestpro, cgcpro, codunifedpro) values (4, 'Caminhão Azul', 'ABC1234',"
          " 7500, '12345678901', 3, 1, 'PR', 12000, 40, 2, '12345678', 'Transportes Silva', '1234567890',"
          " '11222333000181', 'SC')",
          "insert into estado (cod, est) values ('PR', 'Paraná'), ('SC', 'Santa Catarina') on conflict do nothing"})
      Executar(comando);
    for (int i = 1; i <= 12; ++i)
      Executar(QStringLiteral("insert into vendedor (cod, ven, cgc) values (%1, 'Motorista %1', '123.456.789-0%2')")
                   .arg(i)
                   .arg(i % 10));
  }
  void TearDown() override {
    DesmontarJanela();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    ControlarAcesso = false;
    LiberarConsultasPermissao();
    Pg.gCodUsuario.clear();
    Pg.NFeCnpj = cnpjAnterior_;
    gSerManDocFis = serieAnterior_;
    BancoTeste::TearDown();
  }

  // The form opened from its menu row.
  tCadManDocFisEle* Abrir() {
    QAction* linha = AcaoDoMenu(janela, kLinha);
    EXPECT_NE(linha, nullptr);
    if (!linha) return nullptr;
    EXPECT_TRUE(linha->isVisible());
    linha->trigger();
    if (area->subWindowList().isEmpty()) return nullptr;
    auto* f = qobject_cast<tCadManDocFisEle*>(area->subWindowList().last()->widget());
    EXPECT_NE(f, nullptr);
    return f;
  }
  // A manifest inserted through the navigator with the fields a save
  // requires typed, not yet saved.
  static void ManifestoDigitado(tCadManDocFisEle& f, const QString& uf = "PR") {
    f.nav->Insert();
    f.p->FieldByName("HorEmi")->SetAsString("08:30");
    f.p->FieldByName("UniCar")->SetAsString("KG");
    f.p->FieldByName("CodUniFedDes")->SetAsString(uf);
  }
  // A manifest typed and saved through the navigator.
  static void NovoManifesto(tCadManDocFisEle& f, const QString& uf = "PR") {
    ManifestoDigitado(f, uf);
    f.nav->Post();
  }
  // Manifest cod with the given status and printed flag, written by SQL.
  void Manifesto(int cod, int num, int situacao = 0, int impresso = 0, const QString& serie = "001") {
    Executar(QStringLiteral("insert into mandocfis (cod, num, datemi, horemi, mod, ser, sitmdf, imp, unicar,"
                            " codunifeddes, codmodmdf, valtot) values (%1, %2, '2024-03-10', '08:00', '58', '%3', %4,"
                            " %5, 'KG', 'PR', 1, 0)")
                 .arg(cod)
                 .arg(num)
                 .arg(serie)
                 .arg(situacao)
                 .arg(impresso));
  }
  // Answers the next list dialog with a code (or leaves it: codigo empty
  // and sair true).
  void Dialogo(const QString& nome, const QString& codigo) {
    dialogos.EsperarModal(nome, [codigo](QWidget& w) {
      auto* e = w.findChild<tEditFind*>();
      EXPECT_NE(e, nullptr);
      if (e) e->SetText(codigo);
      return int(mrOk);
    });
  }
  void Sair(const QString& nome) {
    dialogos.EsperarModal(nome, [](QWidget&) { return int(mrCancel); });
  }
  // A command as the program's error handler runs it: an abort already told
  // ends it quietly.
  static void Comando(const std::function<void()>& acao) {
    try {
      acao();
    } catch (const tMeuErro& e) {
      EXPECT_TRUE(e.Silencioso()) << e.Mensagem().toStdString();
    }
  }
  int Linhas(const QString& tabela) { return Contar("select count(*) from " + tabela); }

  DialogosRoteiro dialogos;
  PastaTeste programa;

private:
  QString serieAnterior_, cnpjAnterior_;
};

// Manifest 200 (number 7) from Curitiba and Londrina through SP to SC, two
// drivers, a toll voucher, and two municipalities of unloading with two
// NF-e each (the first with a unit of transport, its seals and a unit of
// cargo) and an NFC-e row that stays out of the document.
class PreenchimentoManifesto : public ManifestoForm {
protected:
  void SetUp() override {
    ManifestoForm::SetUp();
    if (HasFatalFailure()) return;
    anterior_.Assign(PegarTimeZoneConf());
    PegarTimeZoneConf().SetModoDeteccao(TTimeZoneModoDeteccao::tzPCN);
    Relogio::DefinirAgora([] { return QDateTime(QDate(2024, 3, 10), QTime(8, 15, 30)); });
    gSerManDocFis = "1";
    ASSERT_TRUE(QDir().mkpath(programa.Arquivo("NFe")));
    TIni ini("\\NFe\\NFe.ini", ModoArquivo::Restrito);
    for (const auto& [chave, valor] : std::initializer_list<std::pair<const char*, const char*>>{
             {"CNPJ", "12.345.678/0001-95"}, {"IE", "123.456.789-0"}, {"RazaoSocial", "Transportes Exemplo Ltda"},
             {"Fantasia", "Exemplo"}, {"Fone", "4133334444"}, {"CEP", "80.010-000"}, {"Logradouro", "Rua das Flores"},
             {"Numero", "100"}, {"Bairro", "Centro"}, {"CodCidade", "4106902"}, {"Cidade", "Curitiba"}, {"UF", "PR"},
             {"RNTRC", "87654321"}, {"CIOT", "123456789012"}})
      ini.WriteString("Emitente", chave, valor);
    ini.WriteString("WebService", "UF", "PR");
    ini.WriteString("WebService", "Ambiente", "1");
    for (const char* comando : {
             "insert into tiprod (cod, tiprod) values (1, 'TRUCK'), (2, 'BITREM')",
             "insert into tipcar (cod, tipcar) values (3, 'GRANELERA'), (4, 'CACAMBA')",
             "insert into tipunitra (cod, tipunitra) values (1, 'RODOVIARIO TRACAO')",
             "insert into tipunicar (cod, tipunicar) values (3, 'PALLET')",
             "insert into mandocfis (cod, num, datemi, horemi, mod, ser, sitmdf, imp, unicar, codunifeddes, codmodmdf,"
             " valtot, pesbru, codvei, plavei, tar, capqui, capmetcub, codtipcar, codtiprod, codunifedvei,"
             " regnactrarodcarpro, obs) values (200, 7, '2024-03-01', '08:00', '58', '1', 0, 0, 'KG', 'SC', 1,"
             " 1500.5, 1200.125, 4, 'ABC1234', 7500.4, 12000, 40, 3, 1, 'PR', '12345678', 'Carga frágil')",
             "insert into loccarmdf (codmandocfis, codcid) values (200, 1), (200, 2)",
             "insert into unifedpermdf (codmandocfis, coduf) values (200, 'SP')",
             "insert into conmdf (codmandocfis, codven) values (200, 1), (200, 2)",
             "insert into valpedmdf (codmandocfis, cgcfor, cgcres, numcom, val) values (200, '11222333000181',"
             " '12345678000195', '77', 35.5)",
             "insert into mundesmdf (cod, codmandocfis, codcid) values (21, 200, 3), (22, 200, 2)",
             "insert into unitradocfismdf (cod, coddocfismdf, codtipunitra, ide) values (41, 31, 1, 'ABC1234')",
             "insert into lacunitradocfismdf (codunitradocfismdf, lacunitradocfismdf) values (41, 'L1'), (41, 'L2')",
             "insert into unicarunitradocfismdf (cod, codunitradocfismdf, codtipunicar, ide, quarat) values"
             " (51, 41, 3, 'PAL1', 2.5)",
             "insert into lacunicarunitradocfismdf (codunicarunitradocfismdf, lacunicarunitradocfismdf) values (51, 'L3')"})
      Executar(comando);
    // The invoices' keys as the key builder makes them (the NFC-e 301 too).
    for (const auto& [cod, municipio, tipo, numero] :
         std::initializer_list<std::tuple<int, int, int, int>>{{31, 21, 1, 300}, {32, 21, 2, 301}, {33, 21, 1, 302},
                                                               {34, 22, 1, 303}, {35, 22, 1, 304}})
      Executar(QStringLiteral("insert into docfismdf (cod, codmundesmdf, tip, numdocfis, chaace) values (%1, %2, %3, %4, '%5')")
                   .arg(cod)
                   .arg(municipio)
                   .arg(tipo)
                   .arg(numero)
                   .arg(ChaveNFeManifesto(numero, tipo == 1 ? 55 : 65)));
  }
  // An own invoice's key as the form builds it (PR, March 2024, series 1).
  static QString ChaveNFeManifesto(int numero, int modelo) {
    QString chave;
    EXPECT_TRUE(MontarChaveAcessoNFe(chave, "PR", numero, modelo, 1, numero, QDate(2024, 3, 1), "12345678000195"));
    return chave;
  }
  void TearDown() override {
    Relogio::DefinirAgora({});
    PegarTimeZoneConf().Assign(anterior_);
    ManifestoForm::TearDown();
  }
  // The form opened from its menu on manifest 200, the owner box as given,
  // and the document it fills written out.
  QString Preencher(bool proprietario) {
    auto* f = Abrir();
    if (!f || !f->p->Locate("Cod", 200)) return "(sem o manifesto)";
    f->cbProprietario->setChecked(proprietario);
    f->PrepararComponente("7");
    if (f->Manifestos.size() != 1) return "(sem o documento)";
    TMDFeW w(f->Manifestos.front());
    w.GerarXml();
    return w.Gerador.ArquivoFormatoXML;
  }

private:
  TTimeZoneConf anterior_;
};

}  // namespace
