object QCGT_43: TQCGT_43
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Real estate'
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
        '<T1>Did any of the CGT events listed below happen to real estate - that is'
        ', land, building or a dwelling that was your home in which you had an'
        'interest and which did not qualify for the full exemption?<.>'
        ''
        '<T1>Events<.>'
        '- A1 disposal of the real estate;'
        '- B1 use and enjoyment before title passes;'
        '- C1 loss or destruction;'
        '- E1, E2 creating or transferring to a trust;'
        '- K3, K4.')
    end
  end
end
