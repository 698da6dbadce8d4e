object QCGT_41a: TQCGT_41a
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Trust other than unit trust'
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
        '<T1>If you had an interest in a trust other than a unit trust, did any of'
        'the events listed below happen to any of your interests in a trust?<.>'
        ''
        '<T1>Events<.>'
        '- a distribution from the trust that includes a net capital gain;'
        '- E4 a non-assessable payment from the trust.')
    end
  end
end
