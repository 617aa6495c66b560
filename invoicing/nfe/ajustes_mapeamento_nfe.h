#pragma once
// What the NF-e mapping reads of the company's NF-e settings file (issuer,
// state, DANFE, the NFC-e off-line contingency) and of \ini\config.ini (the
// program maker's technical-responsible data), read once per preparation.
#include <QDate>
#include <QString>

struct AjustesMapeamentoNFe {
  // [Emitente]
  QString cnpj, ie, iest, razaoSocial, fantasia, fone, cep = QStringLiteral("0"), logradouro, numero, complemento,
                                                       bairro, cidade, uf;
  int codCidade = 0;
  int crt = 0;
  // [WebService] UF
  QString ufWebService = QStringLiteral("PR");
  // [Geral] DANFE
  int danfe = 0;
  // [NFC-e] the off-line contingency's time, date (dd/mm/yyyy) and reason
  QString horEntCon = QStringLiteral("12:00");
  QString datEntCon;
  QString motEntCon = QStringLiteral("Sistema da Receita Estudal está em manutenção. E o OffLIne foi ativado.");
  // \ini\config.ini [RespTec]: the firm that makes the program; an empty
  // CNPJ leaves the group out of the document.
  QString respCnpj, respContato, respEmail, respFone;
};

// arquivoNFe: the company's NF-e settings file; hoje: today, whose eve is
// the default contingency date.  An integer key holding no integer raises
// EConvertError.
AjustesMapeamentoNFe LerAjustesMapeamentoNFe(const QString& arquivoNFe, const QDate& hoje);
