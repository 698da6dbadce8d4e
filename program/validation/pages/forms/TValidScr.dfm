object ValidScr: TValidScr
  Left = 0
  Top = 0
  Caption = 'Validation'
  ClientHeight = 357
  ClientWidth = 470
  Color = clWhite
  Font.Name = 'Arial'
  Font.Height = -13
  OnDestroy = ChildFormDestroy
  OnShow = FormShow
  PixelsPerInch = 96
  TextHeight = 16
  object TextLbl1: TTextLbl
    Left = 8
    Top = 6
    Width = 455
    Height = 312
    Text.Strings = (
      '<T3>Morvane<.;T1> has found the following errors in your tax return:<.> '
      '<Y230>If you want to know more about the error, click on the <T1>More<.> button. To fix '
      'an error, click on the error in the list and then click on the <T1>Next<.> button.'
      '<T2>Morvane<.> will go to the first screen of the relevant item in the interview. When'
      'you have fixed the problem, click on <T1>Lodgment<.> in Navigator bar and this will'
      'bring you back to this screen. Continue until you have fixed all of the errors.')
  end
  object ListBox1: TVariableListBox
    Left = 13
    Top = 28
    Width = 444
    Height = 201
    ItemHeight = 16
    Style = lbOwnerDrawVariable
    OnClick = ListBox1Change
    OnDblClick = ListBox1DblClick
    OnDrawItem = ListBox1DrawItem
    OnMeasureItem = ListBox1MeasureItem
  end
  object TextLbl2: TTextLbl
    Left = 8
    Top = 322
    Width = 455
    Height = 24
    Color = 9502719
    CalculateHeight = True
    Text = '<X10>You cannot lodge your return until it passes this validation test.'
  end
  object Image1: TImage
    Left = 444
    Top = 6
    Width = 13
    Height = 13
    Visible = False
  end
end
