object QCGT_39: TQCGT_39
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Shares'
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
        '<T1>Did any of the CGT events listed below happen to any shares'
        '(including rights, options, etc.) that you owned or had an interest in'
        'during the income year?<.>'
        ''
        '<T1>Events<.>'
        '- A1 disposal of the shares;'
        '- C2 cancellation, surrender and similar endings;'
        '- E1, E2 creating or transferring to a trust;'
        '- G1 a capital payment for shares;'
        '- G2, G3 shifts in value, or shares declared worthless;'
        '- K4, K6 trading stock, pre-CGT shares.')
    end
  end
end
