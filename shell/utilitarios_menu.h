#pragma once
// Finance and stock utilities of the main menu, each the command of its row.

// "Alíquota de Aproveitamento de ICMS": the rate in memory and the config
// key AliAprIcm (right CadNotFis.ConAliAprIcm).
void AlterarAliquotaAproveitamentoICMS1Click();
// "Cancelar Último Cupom Fiscal" on the workstation's fiscal printer.
void CancelarUltimoCupomFiscal1Click();
// "Configurar Teclado": the quick-sale keys of \ini\TecInsPro.ini (Monday to
// Friday) or \ini\TecInsPro-sab.ini (Saturday).
void ConfigurarTeclado1Click();
// "Exporta Balança": the products file of the counter scale.
void ExportaBalana1Click();
// "Importar Plano de Contas": a text file of the chart of accounts.
void ImportarPlanodeContas1Click();
// "Importar Extrato TXT": the bank statement \extrato.txt.
void ImportarExtratoTXT1Click();
// "Gerar Contas a Receber pelo Mês Base": next year's monthly receivables.
void GerarContasaReceberpeloMsBase1Click();
// "&Listar Romaneio" and "Acompanhamento": the delivery load's printouts.
void ListarRomaneio1Click();
void Acompanhamento1Click();
