object QCGT_47: TQCGT_47
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Intellectual & intangible rights'
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -12
  OnShow = FormShow
  OnYesNoClick = UserYesNo
  PixelsPerInch = 96
  TextHeight = 13
  object ScrollBox1: TScrollBox
    Left = 0
    Top = 0
    Width = 466
    Height = 357
    object TextLbl1: TTextLbl
      Left = 8
      Top = 8
      Width = 440
      Height = 330
      Text.Strings = (
        '<T1>Did any of the CGT events listed below happen to any intellectual'
        'right or other intangible property (other than contractual and other'
        'rights and leases) in which you had an interest?<.>'
        ''
        '<T1>Events<.>'
        '- A1 disposal of the right;'
        '- C1, C2 loss, destruction, cancellation or similar endings;'
        '- E1, E2 creating or transferring to a trust;'
        '- K1 partial realisation of an intellectual property right;'
        '- K4.')
    end
  end
end
