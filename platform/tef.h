#pragma once
// The exchange with the card acquirers' TEF manager, a program of the
// workstation reached only through files: requests are written to
// Req\IntPos.tmp and moved to Req\IntPos.001; the manager acknowledges in
// Resp\IntPos.sts and answers in Resp\IntPos.001.  The folder is the key
// PastaTef of section "Individuais.<computer>" of \ini\config.ini, by
// default \Tef_Dial in the program folder.
//
// A record is one field a line, "nnn-nnn = value", ended by "999-999 = 0".
// Every wait goes through Relogio, 500 ms a look.
#include <QString>
#include <QStringList>

class Decimal;

// The amount in cents as the manager reads it (12,34 → "1234").
QString CentavosTef(const Decimal& valor);
QStringList RegistroAtvTef();
QStringList RegistroCrtTef(const QString& numeroCupom, const Decimal& valor);
// CNF when confirmar, else NCN, with the network, NSU and finalisation of
// the answer being confirmed.
QStringList RegistroConfirmacaoTef(bool confirmar, const QString& numeroCupom, const QString& rede,
                                   const QString& nsu, const QString& finalizacao);

// The manager's answer, line by line.
class RespostaTef {
public:
  RespostaTef() = default;
  explicit RespostaTef(QStringList linhas) : linhas_(std::move(linhas)) {}
  // The answer file; empty when it cannot be read.
  static RespostaTef Ler(const QString& arquivo);

  const QStringList& Linhas() const { return linhas_; }
  // The index of the first line beginning with campo ("712-000"), or -1.
  int Linha(const QString& campo) const;
  // The value of the first line of campo: characters 11 to 110 (empty when
  // the line is missing).
  QString Valor(const QString& campo) const;
  // A count (028-000, 712-000, 714-000): the value trimmed, 0 when it is not
  // a whole number.
  int Contagem(const QString& campo) const;
  // Approved when the first 009-000 value begins with "0"; no 009-000 line
  // is not approved.
  bool Aprovada() const;

private:
  QStringList linhas_;
};

class TrocaTef {
public:
  // Looks after the first; the CRT wait gives up after 120 s.
  static constexpr int LooksAtivo = 14;
  static constexpr int LooksCartao = 241;
  static constexpr int IntervaloLook = 500;

  static QString Pasta();
  explicit TrocaTef(const QString& pasta = Pasta());

  QString RequisicaoTemporaria() const;   // Req\IntPos.tmp
  QString Requisicao() const;             // Req\IntPos.001
  QString Status() const;                 // Resp\IntPos.sts
  QString Resposta() const;               // Resp\IntPos.001

  // Writes the record whole and moves it to the request's name; false when
  // either step fails (a request still pending is never overwritten).
  bool Enviar(const QStringList& registro);
  // ATV: true when the manager acknowledged within 14 looks; otherwise the
  // request is taken back.
  bool GerenciadorAtivo();
  // CRT for valor on the coupon numeroCupom: true when the answer came and
  // approves it.  The answer stays for the vouchers.
  bool AutorizarCartao(const Decimal& valor, const QString& numeroCupom);
  RespostaTef LerResposta() const;
  void RemoverResposta();
  // CNF or NCN; not waited for.
  bool Confirmar(bool confirmar, const QString& numeroCupom, const RespostaTef& resposta);

private:
  static void RemoverArquivoTef(const QString& arquivo);
  bool EsperarArquivoTef(const QString& arquivo, int looks);

  QString pasta_;
};
