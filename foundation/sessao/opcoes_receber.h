#pragma once
// The installation options of the receivables and the bank collection:
// keys of \ini\config.ini, section Instalacao.<EmpresaAtual>, "1" = on, any
// other value (or none) off.  Read at start-up with the installation records
// (LerRegistroInstalacao), so every form and procedure sees the same values
// for the whole run.
//
//   FaturarReceitas            service invoices may be made from receivables
//   UsarTaxaCobranca           the collector's fee is charged on receipts
//   SomarTaxaCobrador          the collector's fee is added to the amount
//   ManterDataCheque           a cheque's good-for date is kept as typed
//   OpcaoParcelaAnterior       the register shows the column NumParAdi ("ParAnt")
//   OpcaoCategoriaFixa         the default category (CodCatPad) cannot be changed
//   OpcaoUltimasMilContas      the register reads only the last 1,000 receivables
//   Modulo11PesosDecrescentes  slip check digits with descending weights
//   BoletoViaLayout            the slip form offers the slips per page
//   BoletoSegundaVia           the slip form offers "Segunda Via:" (wallets 11, 112)
//   BoletoSacadoUnico          a contract's slip names the customer alone
//   RetornoCodigoPrimeiro      a bank return matches by the instalment code first
//   RetornoNumeroAlternativo   a bank return also tries the "90" form of a slip number
//   RetornoSoEmpresa           a bank return matches only the account's company
//   RetornoMesCredito          receiving a bank return by credit date needs the current month
//   RetornoCarteiraRemessa     the automatic remittance of a bank return asks for a wallet
struct tOpcoesReceber {
  bool FaturarReceitas = false;
  bool UsarTaxaCobranca = false;
  bool SomarTaxaCobrador = false;
  bool ManterDataCheque = false;
  bool OpcaoParcelaAnterior = false;
  bool OpcaoCategoriaFixa = false;
  bool OpcaoUltimasMilContas = false;
  bool Modulo11PesosDecrescentes = false;
  bool BoletoViaLayout = false;
  bool BoletoSegundaVia = false;
  bool BoletoSacadoUnico = false;
  bool RetornoCodigoPrimeiro = false;
  bool RetornoNumeroAlternativo = false;
  bool RetornoSoEmpresa = false;
  bool RetornoMesCredito = false;
  bool RetornoCarteiraRemessa = false;
};

extern tOpcoesReceber OpcoesReceber;

// Reads the options of the current installation record (EmpresaAtual).
void LerOpcoesReceber();
