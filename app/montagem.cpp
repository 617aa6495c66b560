// What the program installs before its main window exists: the devices and
// services of the workstation, the forms of every subsystem, the shell's
// start-up steps.
#include "app/montagem.h"

#include "finance/collection/registro_cobranca.h"
#include "finance/collection/registro_relatorios_cheques.h"
#include "finance/payables/registro_impressao_cheques.h"
#include "finance/payables/registro_contas_pagar.h"
#include "finance/payables/registro_cheques_pagamento.h"
#include "finance/receivables/registro.h"
#include "finance/treasury/registro.h"
#include "fiscal/registro.h"
#include "foundation/geral/auxiliar_campo_padrao.h"
#include "foundation/geral/edicao_layout.h"
#include "foundation/geral/registro_geral.h"
#include "masterdata/parties/registro.h"
#include "masterdata/prices/registro.h"
#include "masterdata/products/registro.h"
#include "masterdata/taxes/registro.h"
#include "platform/compactador_libarchive.h"
#include "inventory/registro.h"
#include "production/orders/registro.h"
#include "production/planning/registro.h"
#include "purchasing/registro.h"
#include "platform/cups_impressao.h"
#include "platform/curl_transferencias.h"
#include "platform/dllinsce32.h"
#include "platform/num_lock.h"
#include "reports/engine/registro.h"
#include "sales/documents/registro.h"
#include "sales/order/itementry/registro.h"
#include "invoicing/form/registro.h"
#include "invoicing/nfe/certificado_novo.h"
#include "invoicing/nfe/reparo_certificado.h"
#include "sales/order/registro.h"
#include "realestate/registro.h"
#include "sales/reports/registro.h"
#include "shell/dados_nfe.h"
#include "shell/dados_nfe_controles.h"
#include "shell/etapas_janela.h"
#include "shell/tique.h"

void MontarPrograma() {
  // The registries refuse a second registration: the program is assembled
  // once per process, whoever asks (main() or a test driving the program).
  static bool montado = false;
  if (montado) return;
  montado = true;
  CarregarDllInscE32();  // the state-registration check
  InstalarAuxiliaresCampoPadrao();  // F3, double click, Ctrl+H on the fields of every form
  InstalarImpressaoCups();  // the printers of the workstation
  InstalarCompactadorLibarchive();  // 7z and zip archives
  InstalarServicosInternet();  // HTTP, FTP, e-mail, the connection state and the SNTP clock
  DefinirNumLock([] { LigarNumLock(); });  // the keyboard of the workstation
  InstalarEdicaoLayoutPadrao();  // dragging controls while the layout is being edited
  RegistrarFormulariosGeral();  // generic register, user-defined fields
  RegistrarFormulariosRelatorios();  // the print-template editor
  RegistrarFormulariosProdutos();  // the product dialogs
  RegistrarOperacoesProdutos();
  RegistrarFormulariosImpostos();  // sections, detail lists, units of measure
  RegistrarFormulariosPrecos();  // price tables, the cost sheet, the cost recompute
  RegistrarFormulariosParceiros();  // customers, suppliers and sellers
  RegistrarFormulariosDocumentosVenda();  // the shared sale dialogs, payment conditions
  RegistrarFormulariosEntradaItens();  // the item entry dialog and the small sale dialogs
  RegistrarFormulariosReceber();  // the receivables register and the event dialog
  RegistrarFormulariosCobranca();  // the remittance form
  RegistrarFormulariosRelatoriosCheques();  // the received and returned cheque reports
  RegistrarFormulariosChequesPagamento();  // the payment assistant, the issued cheques
  RegistrarFormulariosTesouraria();  // banks, accounts, bank entries, cash desk
  RegistrarFormulariosContasPagar();  // the payables register and list
  RegistrarFormulariosImpressaoCheques();  // issued cheques printed and reported
  RegistrarFormulariosVenda();  // the sales order form
  RegistrarFaturamentoFormularios();  // the nota fiscal forms
  RegistrarComprasFormularios();  // the purchase entry
  RegistrarFormulariosEstoque();  // the stock count, difference documents and count report
  RegistrarFormulariosProducao();  // the production orders' forms
  RegistrarFormulariosPlanejamento();  // the production reports
  RegistrarFormulariosFiscais();  // the fiscal books
  RegistrarFormulariosRelatoriosVenda();  // the sales reports and the sellers' commissions
  RegistrarFormulariosImobiliaria();  // the properties with their owners, reports and simulation
  // "Já instalei novo" of the nota fiscal forms: the NF-e settings' chooser.
  DefinirEscolhaCertificadoNota(EscolherCertificadoParaNota);

  // A certificate to install again: the NF-e settings on their certificate page.
  InstalarReparoCertificadoNota(
      [](QWidget& dono) { return AbrirDadosNFe(dono, QStringLiteral("tsCertificado")); });

  InstalarPartesJanelaPrincipal();  // the shell's forms and start-up steps

}
