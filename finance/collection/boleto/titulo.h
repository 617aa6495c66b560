#pragma once
// The slip title: everything one bank slip ("boleto") prints, and the texts
// derived from it (bank name and digit, the agency/assignor-code box, the
// printed our-number and wallet) and its barcode (codigo_barra.h).
//
// Each class owns its parts by value: copying a title copies all of it (the
// `Assign` of every class).  The slip-printing form fills one title per slip.
#include <QDate>
#include <QString>
#include <QStringList>

#include "foundation/decimal.h"

class TgbCobCodBar;

enum class TTipoInscricao { tiPessoaFisica, tiPessoaJuridica, tiOutro };

class TgbEndereco {
public:
  QString Rua, Numero, Complemento, Bairro, Cidade, EMail;
  QString Estado;   // at most 2 characters
  QString CEP;      // at most 8 characters
  void Assign(const TgbEndereco& origem) { *this = origem; }
};

class TgbBanco {
public:
  const QString& Codigo() const { return codigo_; }
  // Brought to three characters (right-aligned, zero-filled); "000" (so
  // also an empty value) clears the code.
  void SetCodigo(const QString& valor);
  // Empty without a code, else the modulo-11 digit of the code.
  QString Digito() const;
  // The bank's name; empty without a code.  A code outside the table raises
  // tMeuErro "Rotina não disponível para o banco " + code.
  QString Nome() const;
  void Assign(const TgbBanco& origem) { SetCodigo(origem.codigo_); }

private:
  QString codigo_;
};

class TgbContaBancaria {
public:
  TgbBanco Banco;
  QString CodigoAgencia, CodigoPosto, DigitoAgencia, NumeroConta, DigitoConta, NomeCliente;
  void Assign(const TgbContaBancaria& origem) { *this = origem; }
};

class TgbPessoa {
public:
  TTipoInscricao TipoInscricao = TTipoInscricao::tiPessoaJuridica;
  QString NumeroCPFCGC, Nome, Avalista, CgcAvalista, FoneAvalista, EnderecoAvalista;
  TgbEndereco Endereco;
  TgbContaBancaria ContaBancaria;
  void Assign(const TgbPessoa& origem) { *this = origem; }
};

class TgbCedente : public TgbPessoa {
public:
  QString CodigoCedente, DigitoCodigoCedente;
  // The agency and assignor code as most banks print them; the text
  // returned is also kept (AgenciaCodigoCedenteGuardado).
  QString AgenciaCodigoCedente();
  const QString& AgenciaCodigoCedenteGuardado() const { return agenciaCodigoCedente_; }
  void Assign(const TgbCedente& origem) { *this = origem; }

private:
  QString agenciaCodigoCedente_;
};

class TgbTitulo {
public:
  static const QString LocalPagamentoPadrao;   // "PAGÁVEL EM QUALQUER BANCO ATÉ O VENCIMENTO"

  QString LocalPagamento = LocalPagamentoPadrao;
  TgbCedente Cedente;
  TgbPessoa Sacado;
  QString SeuNumero, NossoNumero, Carteira, Modalidade, Variacao;
  QDate DataDocumento, DataVencimento, DataRecebimento, DataCredito;
  Decimal ValorDocumento, ValorDespesaCobranca, ValorAbatimento, ValorDesconto, ValorMoraJuros, ValorIOF,
      ValorOutrasDespesas, ValorOutrosCreditos;
  QStringList Instrucoes;
  // The installation's option of descending modulo-11 weights, passed to
  // every check digit the title computes.
  bool Modulo11PesosDecrescentes = false;

  void Assign(const TgbTitulo& origem) { *this = origem; }

  // The bank code of the assignor's account.
  const QString& CodigoBanco() const { return Cedente.ContaBancaria.Banco.Codigo(); }
  // CalcularDigitoNossoNumero of the title's bank, assignor, account, wallet
  // and our-number.
  QString DigitoNossoNumero() const;
  // The "Nosso Número", "Agência/Código Cedente" and "Carteira" boxes.  The
  // assignor box of bank 756 sets an empty post of the account to "00".
  QString NossoNumeroImpresso() const;
  QString CedenteImpresso();
  QString CarteiraImpresso() const;
  // A new barcode of the title (codigo_barra.h); raises when the title
  // cannot make one.
  TgbCobCodBar CodigoBarra() const;
};
