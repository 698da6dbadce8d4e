object QCGT_45: TQCGT_45
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Personal use & collectables'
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
        '<T1>Did any of the CGT events listed below happen to any personal use or'
        'collectable assets in which you had an interest?<.>'
        ''
        '<T1>Events<.>'
        '- A1 disposal of the asset;'
        '- B1 use and enjoyment before title passes;'
        '- C1 loss or destruction;'
        '- K3, K4, K5.')
    end
  end
end
