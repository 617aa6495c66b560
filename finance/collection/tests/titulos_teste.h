#pragma once
// Slip titles of the tests: one filled title per bank and free-field layout.
#include <QDate>
#include <QString>
#include <vector>

#include "finance/collection/boleto/titulo.h"

namespace titulos_teste {

struct ContaTeste {
  const char* nome;   // names the layout in golden files
  const char* banco;
  const char* agencia;
  const char* digitoAgencia;
  const char* conta;
  const char* digitoConta;
  const char* cedente;
  const char* digitoCedente;
  const char* posto;
  const char* carteira;
  const char* modalidade;
  const char* nossoNumero;
};

// One per bank and free-field variant.
inline const std::vector<ContaTeste>& ContasTeste() {
  static const std::vector<ContaTeste> contas = {
      {"001-11-cedente6", "001", "1234", "5", "00012345", "6", "123456", "", "", "18", "", "12345678901"},
      {"001-11-cedente7", "001", "1234", "5", "00012345", "6", "1234567", "", "", "18", "", "12345678901"},
      {"001-17", "001", "1234", "5", "00012345", "6", "1234567", "", "", "18", "", "12345670000000123"},
      {"021", "021", "123", "", "12345678901", "", "12345678901", "2", "", "11", "", "1234567"},
      {"033", "033", "1234", "5", "1300123", "4", "7654321", "", "", "102", "", "123456789012"},
      {"038", "038", "123", "", "123456", "7", "1234", "", "", "1", "", "12345678901"},
      {"104-10", "104", "1234", "", "123", "4", "123.456.789", "0", "", "12", "", "9123456789"},
      {"104-15", "104", "1234", "", "123", "4", "87.654", "3", "", "12", "", "812345678901234"},
      {"104-17", "104", "1234", "", "123", "4", "123456", "7", "", "14", "", "14000000000012345"},
      {"237", "237", "1234", "5", "123456", "7", "1234567", "8", "", "09", "", "12345678901"},
      {"275", "275", "1234", "", "1234567", "8", "", "", "", "20", "", "1234567"},
      {"356", "356", "1234", "", "1234567", "8", "", "", "", "20", "", "1234567890123"},
      {"291", "291", "123", "", "123456", "", "1234567", "", "", "1", "", "1234567"},
      {"341-109", "341", "1234", "", "12345", "6", "", "", "", "109", "", "12345678"},
      {"341-112", "341", "1234", "", "123456", "", "", "", "", "112", "", "12345678"},
      {"353", "353", "1234", "", "12345678", "", "", "", "", "1", "", "1234567"},
      {"389", "389", "1234", "", "123", "", "123456789", "", "", "1", "", "1234567890"},
      {"399-10", "399", "1234", "", "1234567", "", "12345678901", "", "", "00", "", "1234567890"},
      {"399-11", "399", "1234", "", "1234567", "", "1234567", "", "", "00", "", "12345678901"},
      {"409", "409", "1234", "", "123", "", "123456", "7", "", "1", "", "123456789012345"},
      {"422", "422", "1234", "", "123", "", "123456789", "0", "", "1", "", "123456789"},
      {"479", "479", "1234", "", "123", "", "123456789", "", "", "1", "", "123456789012345"},
      {"748", "748", "1234", "", "12345", "", "12345", "", "12", "31", "", "26200001"},
      {"756-9", "756", "1234", "", "1234567", "", "12345", "6", "", "9", "", "12345678901"},
      {"756-1", "756", "1234", "", "1234567", "", "12345", "6", "", "1", "01", "1234567"},
  };
  return contas;
}

inline TgbTitulo TituloTeste(const ContaTeste& c) {
  TgbTitulo t;
  TgbContaBancaria& conta = t.Cedente.ContaBancaria;
  conta.Banco.SetCodigo(QString::fromLatin1(c.banco));
  conta.CodigoAgencia = QString::fromLatin1(c.agencia);
  conta.DigitoAgencia = QString::fromLatin1(c.digitoAgencia);
  conta.NumeroConta = QString::fromLatin1(c.conta);
  conta.DigitoConta = QString::fromLatin1(c.digitoConta);
  conta.CodigoPosto = QString::fromLatin1(c.posto);
  t.Cedente.CodigoCedente = QString::fromLatin1(c.cedente);
  t.Cedente.DigitoCodigoCedente = QString::fromLatin1(c.digitoCedente);
  t.Cedente.Nome = QStringLiteral("Confecções Álvares Ltda");
  t.Cedente.TipoInscricao = TTipoInscricao::tiPessoaJuridica;
  t.Cedente.NumeroCPFCGC = QStringLiteral("12345678000195");
  t.Cedente.Endereco.Rua = QStringLiteral("Rua das Flores");
  t.Cedente.Endereco.Numero = QStringLiteral("100");
  t.Carteira = QString::fromLatin1(c.carteira);
  t.Modalidade = QString::fromLatin1(c.modalidade);
  t.NossoNumero = QString::fromLatin1(c.nossoNumero);
  t.SeuNumero = QStringLiteral("4521/2");
  t.DataDocumento = QDate(2026, 2, 10);
  t.DataVencimento = QDate(2026, 3, 15);
  t.ValorDocumento = Decimal::DeBruto(12345600);   // 1,234.56
  t.Instrucoes = {QStringLiteral("Não receber após 30 dias do vencimento."),
                  QStringLiteral("Multa de 2% após o vencimento.")};
  t.Sacado.Nome = QStringLiteral("José da Silva");
  t.Sacado.TipoInscricao = TTipoInscricao::tiPessoaFisica;
  t.Sacado.NumeroCPFCGC = QStringLiteral("12345678909");
  t.Sacado.Endereco.Rua = QStringLiteral("Avenida Brasil");
  t.Sacado.Endereco.Numero = QStringLiteral("1500");
  t.Sacado.Endereco.Complemento = QStringLiteral("ap 12");
  t.Sacado.Endereco.Bairro = QStringLiteral("Centro");
  t.Sacado.Endereco.Cidade = QStringLiteral("Curitiba");
  t.Sacado.Endereco.Estado = QStringLiteral("PR");
  t.Sacado.Endereco.CEP = QStringLiteral("80010000");
  return t;
}

inline TgbTitulo TituloTeste(const char* nome) {
  for (const ContaTeste& c : ContasTeste())
    if (QLatin1String(c.nome) == QLatin1String(nome)) return TituloTeste(c);
  return {};
}

}  // namespace titulos_teste
