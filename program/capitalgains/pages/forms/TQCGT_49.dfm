object QCGT_49: TQCGT_49
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Contractual rights & leases'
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
        '<T1>Did any of the CGT events listed below happen to any contractual and'
        'other rights or leases in which you had an interest?<.>'
        ''
        '<T1>Events<.>'
        '- A1 disposal or assignment;'
        '- C1, C2 loss, cancellation, surrender or similar endings;'
        '- D1, D2, D3 creating rights, granting an option or a right to income from'
        'mining;'
        '- F1 to F5 leases;'
        '- K4.')
    end
  end
end
