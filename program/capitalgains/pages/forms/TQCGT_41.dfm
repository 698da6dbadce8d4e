object QCGT_41: TQCGT_41
  Left = 0
  Top = 0
  Width = 466
  Height = 357
  Caption = 'Capital gains - Unit trust'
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
        '<T1>If you had units in a unit trust, did any of the events listed below'
        'happen to those units you owned or had an interest in?<.>'
        ''
        '<T1>Events<.>'
        '- A1 disposal of the units;'
        '- C2 cancellation, surrender and similar endings;'
        '- E1, E2 creating or transferring to a trust;'
        '- E4 a non-assessable payment from the trust;'
        '- K3, K4, K6.')
    end
  end
end
