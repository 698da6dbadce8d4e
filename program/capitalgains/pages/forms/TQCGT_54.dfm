object QCGT_54: TQCGT_54
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Other assets not mentioned'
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
        '<T1>Did you have a CGT event happen to any other asset not previously'
        'mentioned in which you had an interest?<.>'
        ''
        '<T1>Events<.>'
        '- A1 disposal or assignment;'
        '- B1 use and enjoyment before title passes;'
        '- C1, C2, C3;'
        '- D1, D2, D3;'
        '- K3, K4.')
    end
  end
end
